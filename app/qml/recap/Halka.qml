// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import Orlivo
import QtQuick.Shapes

// A ring filled clockwise from the top to `pay` (0..1) of its way round,
// anticlockwise right to left; what it rings sits in its middle.
Item {
    id: halka
    property real pay: 0
    property real ilerleme: 1   // 0..1: how far the fill has come
    property real kalinlik: 12
    property color renk: RecapTema.metin
    default property alias icerik: orta.data
    readonly property real r: (Math.min(width, height) - kalinlik) / 2
    readonly property real yon: LayoutMirroring.enabled ? -1 : 1

    implicitWidth: 160
    implicitHeight: implicitWidth

    Shape {
        anchors.fill: parent
        ShapePath {
            fillColor: "transparent"
            strokeColor: RecapTema.saydam(0.22)
            strokeWidth: halka.kalinlik
            PathAngleArc { centerX: halka.width / 2; centerY: halka.height / 2; radiusX: halka.r; radiusY: halka.r
                           startAngle: 0; sweepAngle: 360 }
        }
        ShapePath {
            fillColor: "transparent"
            strokeColor: halka.renk
            strokeWidth: halka.kalinlik
            capStyle: ShapePath.RoundCap
            PathAngleArc { centerX: halka.width / 2; centerY: halka.height / 2; radiusX: halka.r; radiusY: halka.r
                           startAngle: -90; sweepAngle: halka.yon * 360 * Math.max(0, Math.min(1, halka.pay)) * halka.ilerleme }
        }
    }
    Item {
        id: orta
        anchors.centerIn: parent
        width: 2 * halka.r - halka.kalinlik
        height: width
    }
}
