// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import Orlivo

// The one-to-one balance: my share in green, theirs in teal, 2 points apart,
// the whole bar shaped as a capsule.
Item {
    id: kok
    property real pay: 0.5   // my share, 0..1
    readonly property real benim: Math.max(0, Math.min(width, width * pay))
    implicitHeight: 10

    // Each part is rounded on its outer end only.
    Parca { x: 0; width: kok.benim; renk: Renk.yesil; solYuvarlak: true }
    Parca {
        x: Math.min(kok.width, kok.benim + 2)
        width: Math.max(0, kok.width - x)
        renk: Renk.camgobegi
        solYuvarlak: false
    }

    component Parca: Item {
        id: p
        property color renk
        property bool solYuvarlak
        height: kok.height
        clip: true
        Rectangle {
            // One height wider than the part and pushed out past its inner end,
            // so only the outer corners show rounded.
            x: p.solYuvarlak ? 0 : -kok.height
            width: p.width + kok.height
            height: p.height
            radius: height / 2
            color: p.renk
        }
    }
}
