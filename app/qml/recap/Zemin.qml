import QtQuick
import QtQuick.Shapes

// A rounded rectangle filled with a gradient from the top-leading to the
// bottom-trailing corner (mirrored for right-to-left layouts).
Shape {
    id: zemin
    property color bas
    property color son
    property real yaricap: 0
    readonly property bool ters: LayoutMirroring.enabled

    ShapePath {
        strokeWidth: -1
        fillGradient: LinearGradient {
            x1: zemin.ters ? zemin.width : 0
            y1: 0
            x2: zemin.ters ? 0 : zemin.width
            y2: zemin.height
            GradientStop { position: 0; color: zemin.bas }
            GradientStop { position: 1; color: zemin.son }
        }
        readonly property real r: Math.min(zemin.yaricap, zemin.width / 2, zemin.height / 2)
        startX: r; startY: 0
        PathLine { x: zemin.width - r; y: 0 }
        PathArc { x: zemin.width; y: r; radiusX: r; radiusY: r }
        PathLine { x: zemin.width; y: zemin.height - r }
        PathArc { x: zemin.width - r; y: zemin.height; radiusX: r; radiusY: r }
        PathLine { x: r; y: zemin.height }
        PathArc { x: 0; y: zemin.height - r; radiusX: r; radiusY: r }
        PathLine { x: 0; y: r }
        PathArc { x: r; y: 0; radiusX: r; radiusY: r }
    }
}
