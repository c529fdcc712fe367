// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Orlivo

// The folder dialog. Qt Quick's own one highlights the first child of every
// folder it shows, and "Open" returns that child though nobody picked it
// (double-click "d1", "Open" gave "d1/Library"). Here nothing is highlighted
// when a folder is shown: "Open" takes the folder the user is in, or the
// child the user picked in the list.
FolderDialog {
    id: secici

    onVisibleChanged: if (visible) sonra.restart()
    onCurrentFolderChanged: sonra.restart()
    // Once the dialog has shown what changed: several requests make one call.
    Timer { id: sonra; interval: 0; onTriggered: secici.secimiBirak() }

    // The list fills in the background after a folder is shown, and the
    // dialog highlights its first row again then. Its name differs by style.
    // From the list and its rows, Tab goes to "Open": the dialog sends the
    // rows' Tab to its button box, which takes the focus and does nothing.
    property Item liste: null
    function secimiBirak() {
        const bulunan = PencereIci.dialogda(secici, o => o.objectName === "folderDialogListView"
                                                           || o.objectName === "fileDialogListView")
        if (bulunan && bulunan !== liste) {
            liste = bulunan
            liste.countChanged.connect(() => sonra.restart())
            const kutu = PencereIci.dialogda(secici, o => o.standardButton !== undefined && o.standardButtons !== undefined)
            const ac = kutu ? kutu.standardButton(Dialog.Open) : null
            if (ac) {
                liste.KeyNavigation.tab = ac
                kutu.activeFocusChanged.connect(() => { if (kutu.activeFocus) ac.forceActiveFocus(Qt.TabFocusReason) })
            }
        }
        if (liste) liste.currentIndex = -1
        selectedFolder = currentFolder
    }
}
