// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick

// The spinning progress indicator: twelve spokes, the brightest one turning.
Item {
    id: donen
    property real boyut: 32
    property color renk: "white"
    property bool calisiyor: visible

    implicitWidth: boyut
    implicitHeight: boyut

    Repeater {
        model: 12
        Rectangle {
            id: kol
            required property int index
            x: (donen.width - kol.width) / 2
            y: 0
            width: donen.boyut * 0.09
            height: donen.boyut * 0.28
            radius: kol.width / 2
            color: donen.renk
            opacity: 0.15 + 0.85 * (kol.index / 11)
            transform: Rotation {
                origin.x: kol.width / 2
                origin.y: donen.height / 2
                angle: kol.index * 30
            }
        }
    }

    RotationAnimator on rotation {
        running: donen.calisiyor
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
    }
}
