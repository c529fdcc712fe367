// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import Orlivo

// The one window: the year recap, or the statistics browser with --tum.
Window {
    id: pencere
    readonly property bool tum: Ortam.uygulama.tumIstatistikler
    readonly property int enAzGenislik: tum ? 980 : 520
    // The recap scales its page, so it fits a 768-pixel laptop screen.
    readonly property int enAzYukseklik: tum ? 680 : 660

    title: "Orlivo"
    width: Math.max(760, enAzGenislik)
    height: Math.max(900, enAzYukseklik)
    minimumWidth: enAzGenislik
    minimumHeight: enAzYukseklik
    // The recap paints its own background to the edges; so does the browser.
    color: tum ? Renk.palet.window : Qt.rgba(0.06, 0.05, 0.10, 1)

    visible: true

    // The recap's dark colours for Qt's own dialogs (the save dialog); the
    // mode is fixed for the run.
    Component.onCompleted: {
        if (tum) return
        // Right-to-left reaches Qt's own dialogs too: they live in the window's
        // overlay, beside the recap and not inside it.
        contentItem.LayoutMirroring.enabled = Qt.binding(() => Metin.sagdanSola)
        contentItem.LayoutMirroring.childrenInherit = true
        const renkler = {
            window: "#1d182e", windowText: "white", base: "#141120", alternateBase: "#1d182e",
            text: "white", button: "#2c2545", buttonText: "white", light: "#3a3358", midlight: "#332c4e",
            mid: "#2a2440", dark: "#100d1a", highlight: "#7c4dff", highlightedText: "white",
            placeholderText: "#8c88a0", toolTipBase: "#1d182e", toolTipText: "white", brightText: "white"
        }
        for (const rol in renkler) palette[rol] = renkler[rol]
    }

    Loader {
        id: icerik
        objectName: "icerik"
        anchors.fill: parent
        focus: true  // a Loader is a focus scope: the keys reach its content
        source: pencere.tum ? "tarayici/AnaGorunum.qml" : "recap/RecapKok.qml"
        // The first load starts once the content is there to show it.
        onLoaded: Ortam.uygulama.yukle()
    }
}
