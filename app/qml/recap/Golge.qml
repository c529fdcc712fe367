// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import Orlivo

// A soft black shadow under a rounded card: stacked translucent rounded
// rectangles stand in for a blur of the given radius.
Item {
    id: golge
    property real yaricap: 28
    property real bulaniklik: 30
    property real opaklik: 0.5
    readonly property int adim: 10

    Repeater {
        model: golge.adim
        Rectangle {
            required property int index
            readonly property real genislik: golge.bulaniklik * (index + 1) / golge.adim
            anchors.fill: parent
            anchors.margins: -genislik / 2
            radius: golge.yaricap + genislik / 2
            color: RecapTema.golge
            opacity: golge.opaklik / golge.adim
        }
    }
}
