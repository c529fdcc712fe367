import QtQuick
import QtQuick.Layouts

// A column filling its parent inside an inset of `kenar`; when its content is
// taller than that (long texts, tall scripts), it is scaled down to fit
// instead of running off the card.
ColumnLayout {
    id: sutun
    property real kenar: 0
    readonly property real alan: parent.height - 2 * kenar
    readonly property real olcek: Math.min(1, alan / Math.max(1, implicitHeight))

    x: kenar
    y: kenar
    width: parent.width - 2 * kenar
    height: Math.max(alan, implicitHeight)
    transform: Scale {
        origin.x: sutun.LayoutMirroring.enabled ? sutun.width : 0
        xScale: sutun.olcek
        yScale: sutun.olcek
    }
}
