// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import Orlivo

// The kit's switch in the recap's colours: white text, and a track that is
// green when on, on the page's gradient.
Anahtar {
    id: anahtar
    spacing: 6
    font.pixelSize: Yazi.callout
    opacity: enabled ? 1 : 0.45
    indicator: Rectangle {
        x: anahtar.mirrored ? anahtar.width - width - anahtar.rightPadding : anahtar.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: 32
        implicitHeight: 18
        radius: height / 2
        color: anahtar.checked ? RecapTema.acik : RecapTema.saydam(0.25)
        Rectangle {
            x: anahtar.checked ? parent.width - width - 2 : 2
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            radius: 7
            color: RecapTema.metin
            Behavior on x { enabled: !Hareket.azalt; NumberAnimation { duration: 120 } }
        }
    }
    contentItem: Text {
        horizontalAlignment: Text.AlignLeft
        text: anahtar.text
        font: anahtar.font
        color: RecapTema.metin
        verticalAlignment: Text.AlignVCenter
        leftPadding: anahtar.mirrored ? 0 : anahtar.indicator.width + anahtar.spacing
        rightPadding: anahtar.mirrored ? anahtar.indicator.width + anahtar.spacing : 0
    }
    OdakHalkasi {}
}
