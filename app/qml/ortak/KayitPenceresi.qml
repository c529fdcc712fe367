// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import Orlivo

// The save dialog. In Qt Quick's own one Enter in the file-name field did
// nothing; here it presses the dialog's save button (the one labelled
// `acceptLabel`), as a typed name and Enter save everywhere else. The field
// has the focus when the dialog opens, so a name can be typed at once.
//
// `onerilen` is the file offered. Qt's own dialog refuses a selectedFile that
// does not exist yet, and would open on the working folder with no name:
// the offer's folder is opened and its name written into the field.
FileDialog {
    id: pencere
    fileMode: FileDialog.SaveFile

    property url onerilen
    onOnerilenChanged: {
        selectedFile = onerilen   // as other dialogs take it
        currentFolder = String(onerilen).replace(/\/[^\/]*$/, "")
    }

    property Item adAlani: null
    onVisibleChanged: if (visible) sonra.restart()
    // Once the dialog has been laid out and its field exists.
    Timer { id: sonra; interval: 0; onTriggered: pencere.enteriBagla() }

    function enteriBagla() {
        const alan = PencereIci.dialogda(pencere, o => o.objectName === "fileNameTextField")
        if (!alan) return
        if (alan.text === "") alan.text = decodeURIComponent(String(onerilen).replace(/^.*\//, ""))
        alan.forceActiveFocus()
        if (alan === adAlani) return
        adAlani = alan
        alan.accepted.connect(kaydetDugmesineBas)
    }
    function kaydetDugmesineBas() {
        let kutu = adAlani
        // Up to the item under the window's content item, which has no parent.
        while (kutu.parent && kutu.parent.parent && !String(kutu.parent).startsWith("QQuickOverlay"))
            kutu = kutu.parent
        const dugme = PencereIci.ara(kutu, o => o.text === pencere.acceptLabel && o.clicked !== undefined)
        if (dugme) dugme.clicked()
    }
}
