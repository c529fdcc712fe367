pragma Singleton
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
    readonly property color ayirici: palet.mid
}
