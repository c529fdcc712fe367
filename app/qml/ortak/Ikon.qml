// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import Orlivo

// A system symbol by name, drawn from the icon font. Symbols that point along
// the reading direction (chevron.forward, ...) turn round right to left.
Text {
    id: ikon
    property string ad
    property real boyut: Yazi.body
    property color renk: Renk.metin

    text: Ikonlar.glyph(ad)
    font.family: Ikonlar.aile
    font.pixelSize: boyut
    color: renk
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    readonly property bool aynali: LayoutMirroring.enabled && Ikonlar.yonlu(ad)
    transform: Scale {
        origin.x: ikon.width / 2
        xScale: ikon.aynali ? -1 : 1
    }
}
