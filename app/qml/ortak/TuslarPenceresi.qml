// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// The keys of a window, shown with F1 or "?": one row per key and what it
// does. Escape or a click outside closes it.
Popup {
    id: pencere
    objectName: "tuslar"
    property string baslik
    property var satirlar: []   // [{ tus: "Ctrl+S", ne: "..." }]
    property color zeminRengi: Renk.palet.window
    property color metinRengi: Renk.metin
    property color ikincilRenk: Renk.ikincil

    // Shows the keys for F1 or "?"; true when the event was one of them.
    function tusaBak(olay) {
        if (olay.key !== Qt.Key_F1 && olay.text !== "?") return false
        open()
        return true
    }
    OdakDonusu { target: pencere }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle { radius: Olcu.kartYaricap; color: pencere.zeminRengi; border.color: Qt.rgba(0.5, 0.5, 0.5, 0.35) }

    contentItem: ColumnLayout {
        spacing: 12
        Text {
            text: pencere.baslik
            color: pencere.metinRengi
            font.pixelSize: Yazi.title3
            font.weight: Font.DemiBold
        }
        GridLayout {
            columns: 2
            columnSpacing: 18
            rowSpacing: 8
            Repeater {
                model: pencere.satirlar.length * 2
                Text {
                    required property int index
                    readonly property var satir: pencere.satirlar[Math.floor(index / 2)]
                    readonly property bool tus: index % 2 === 0
                    text: tus ? Metin.yalit(satir.tus) : satir.ne
                    color: tus ? pencere.metinRengi : pencere.ikincilRenk
                    font.pixelSize: Yazi.body
                    font.weight: tus ? Font.DemiBold : Font.Normal
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
    }
}
