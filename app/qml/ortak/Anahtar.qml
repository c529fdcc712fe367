// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orlivo

// An on/off switch with its label on the right.
Switch {
    id: anahtar
    hoverEnabled: true
    spacing: 8
    font.pixelSize: Yazi.body
    Accessible.name: text

    indicator: Rectangle {
        implicitWidth: 34
        implicitHeight: 20
        x: anahtar.leftPadding
        y: (anahtar.height - height) / 2
        radius: height / 2
        color: anahtar.checked ? Renk.vurgu : Qt.rgba(Renk.metin.r, Renk.metin.g, Renk.metin.b, 0.18)
        border.width: anahtar.visualFocus ? 2 : 0
        border.color: Renk.vurgu
        opacity: anahtar.enabled ? 1 : 0.4
        Behavior on color { ColorAnimation { duration: 120 } }
        Rectangle {
            width: 16
            height: 16
            radius: 8
            y: 2
            x: anahtar.checked ? parent.width - width - 2 : 2
            color: "white"
            border.color: Qt.rgba(0, 0, 0, 0.12)
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
    contentItem: Text {
        text: anahtar.text
        font: anahtar.font
        color: Renk.metin
        verticalAlignment: Text.AlignVCenter
        leftPadding: anahtar.indicator.width + anahtar.spacing
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
