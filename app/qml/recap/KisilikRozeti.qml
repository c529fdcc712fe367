// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import Orlivo

// The personality's own symbol, large, on rings of light that open up as the
// page appears.
Item {
    id: rozet
    property string ad          // the symbol name
    property real ilerleme: 1

    implicitWidth: 168
    implicitHeight: implicitWidth

    Repeater {
        model: 3
        Rectangle {
            required property int index
            anchors.centerIn: parent
            width: rozet.width * (1 - index * 0.17) * (0.75 + 0.25 * rozet.ilerleme)
            height: width
            radius: width / 2
            color: RecapTema.metin
            opacity: 0.08 + index * 0.06
        }
    }
    Ikon {
        anchors.centerIn: parent
        ad: rozet.ad
        boyut: rozet.width * 0.5
        renk: RecapTema.metin
        scale: 0.7 + 0.3 * rozet.ilerleme
    }
}
