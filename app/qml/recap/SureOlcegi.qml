// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Orlivo

// A reply time on a half-round gauge from a minute to two days: the arc fills
// to the time's place, a dot marks it, the ends carry their durations. Right
// to left the gauge fills from the right.
Item {
    id: olcek
    property resimVerisi resim
    property real ilerleme: 1   // 0..1: how far the arc has filled
    readonly property real kalinlik: 14
    readonly property real r: Math.min(width / 2, height - etiketler.height - 4) - kalinlik / 2
    readonly property real cx: width / 2
    readonly property real cy: r + kalinlik / 2
    readonly property bool ters: LayoutMirroring.enabled
    readonly property real yer: Math.max(0, Math.min(1, resim.pay)) * ilerleme
    // Degrees clockwise from three o'clock: the leading end, over the top.
    readonly property real bas: ters ? 0 : 180
    readonly property real yon: ters ? -1 : 1

    implicitHeight: 130

    Shape {
        anchors.fill: parent
        ShapePath {
            fillColor: "transparent"
            strokeColor: RecapTema.saydam(0.22)
            strokeWidth: olcek.kalinlik
            capStyle: ShapePath.RoundCap
            PathAngleArc { centerX: olcek.cx; centerY: olcek.cy; radiusX: olcek.r; radiusY: olcek.r
                           startAngle: olcek.bas; sweepAngle: olcek.yon * 180 }
        }
        ShapePath {
            fillColor: "transparent"
            strokeColor: RecapTema.metin
            strokeWidth: olcek.kalinlik
            capStyle: ShapePath.RoundCap
            PathAngleArc { centerX: olcek.cx; centerY: olcek.cy; radiusX: olcek.r; radiusY: olcek.r
                           startAngle: olcek.bas; sweepAngle: olcek.yon * 180 * olcek.yer }
        }
    }
    Rectangle {
        objectName: "olcekIsareti"
        readonly property real aci: (olcek.bas + olcek.yon * 180 * olcek.yer) * Math.PI / 180
        width: olcek.kalinlik * 1.7
        height: width
        radius: width / 2
        x: olcek.cx + Math.cos(aci) * olcek.r - width / 2
        y: olcek.cy + Math.sin(aci) * olcek.r - height / 2
        color: RecapTema.metin
        border.color: RecapTema.isaretKenari
        border.width: 3
    }
    RowLayout {
        id: etiketler
        anchors.bottom: parent.bottom
        x: olcek.cx - olcek.r - olcek.kalinlik / 2
        width: 2 * olcek.r + olcek.kalinlik
        Text {
            text: olcek.resim.etiketler[0] ?? ""
            color: RecapTema.metin
            opacity: 0.8
            font.pixelSize: Yazi.caption
        }
        Item { Layout.fillWidth: true }
        Text {
            text: olcek.resim.etiketler[1] ?? ""
            color: RecapTema.metin
            opacity: 0.8
            font.pixelSize: Yazi.caption
        }
    }
}
