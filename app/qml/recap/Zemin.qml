// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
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
    readonly property real r: Math.min(yaricap, width / 2, height / 2)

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
        startX: zemin.r; startY: 0
        PathLine { x: zemin.width - zemin.r; y: 0 }
        PathArc { x: zemin.width; y: zemin.r; radiusX: zemin.r; radiusY: zemin.r }
        PathLine { x: zemin.width; y: zemin.height - zemin.r }
        PathArc { x: zemin.width - zemin.r; y: zemin.height; radiusX: zemin.r; radiusY: zemin.r }
        PathLine { x: zemin.r; y: zemin.height }
        PathArc { x: 0; y: zemin.height - zemin.r; radiusX: zemin.r; radiusY: zemin.r }
        PathLine { x: 0; y: zemin.r }
        PathArc { x: zemin.r; y: 0; radiusX: zemin.r; radiusY: zemin.r }
    }
}
