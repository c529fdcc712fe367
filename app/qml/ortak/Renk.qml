// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick

// The named system colours, for the light or dark appearance of the palette.
QtObject {
    readonly property SystemPalette palet: SystemPalette {}
    readonly property bool koyu: palet.window.hslLightness < 0.5

    readonly property color mavi: koyu ? "#0A84FF" : "#007AFF"
    readonly property color yesil: koyu ? "#30D158" : "#34C759"
    readonly property color pembe: koyu ? "#FF375F" : "#FF2D55"
    readonly property color turuncu: koyu ? "#FF9F0A" : "#FF9500"
    readonly property color camgobegi: koyu ? "#40C8E0" : "#30B0C7"   // teal
    readonly property color mor: koyu ? "#BF5AF2" : "#AF52DE"         // purple
    readonly property color lacivert: koyu ? "#5E5CE6" : "#5856D6"    // indigo
    readonly property color nane: koyu ? "#63E6E2" : "#00C7BE"        // mint
    readonly property color sari: koyu ? "#FFD60A" : "#FFCC00"
    readonly property color gri: koyu ? "#98989D" : "#8E8E93"
    readonly property color kirmizi: koyu ? "#FF453A" : "#FF3B30"

    readonly property color metin: palet.windowText
    readonly property color ikincil: Qt.rgba(metin.r, metin.g, metin.b, 0.6)
    readonly property color ucuncul: Qt.rgba(metin.r, metin.g, metin.b, 0.35)
    // The secondary colour laid on the window, for painters that dim
    // translucent text further (the chart's labels).
    readonly property color ikincilOpak: Qt.tint(palet.window, ikincil)
    readonly property color ayirici: palet.mid
    readonly property color vurgu: palet.highlight

    // Grounds: cards one level below the window, the pointer over something
    // clickable, a chosen row.
    readonly property color zemin: Qt.rgba(metin.r, metin.g, metin.b, 0.05)
    readonly property color uzerinde: Qt.rgba(metin.r, metin.g, metin.b, 0.07)
    readonly property color secili: Qt.rgba(vurgu.r, vurgu.g, vurgu.b, 0.18)
    readonly property color ipucuZemini: koyu ? "#2C2C2E" : "#FCFCFC"

    // The heat-map scale: viridis, whose lightness changes steadily from one end
    // to the other, so it reads without telling red from green. More is darker
    // on a light window and brighter on a dark one. t: 0..1.
    readonly property var viridis: [[0.267, 0.004, 0.329], [0.231, 0.322, 0.545],
                                    [0.129, 0.569, 0.549], [0.369, 0.788, 0.384],
                                    [0.992, 0.906, 0.145]]
    function isi(t) {
        const u = Math.max(0, Math.min(1, koyu ? t : 1 - t)) * (viridis.length - 1)
        const i = Math.min(Math.floor(u), viridis.length - 2)
        const a = viridis[i], b = viridis[i + 1], f = u - i
        return Qt.rgba(a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f, a[2] + (b[2] - a[2]) * f, 1)
    }
}
