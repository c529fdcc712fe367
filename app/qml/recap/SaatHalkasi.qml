// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import Orlivo

// The year's messages by hour as a 24-hour clock: a spoke per hour, as long
// as its share of the busiest, which is lit and named in the middle.
// Midnight is at the top; right to left the hours run anticlockwise.
Item {
    id: halka
    property resimVerisi resim
    property real ilerleme: 1   // 0..1: how far the spokes have grown
    readonly property real enCok: Math.max(1, ...resim.sayilar)
    readonly property real yon: LayoutMirroring.enabled ? -1 : 1
    readonly property real ic: width * 0.2     // inner radius
    readonly property real dis: width * 0.42     // outer reach of the longest spoke

    implicitWidth: 250
    implicitHeight: implicitWidth

    Repeater {
        model: halka.resim.sayilar.length
        Item {
            id: kol
            required property int index
            readonly property bool vurgulu: index === halka.resim.vurgu
            anchors.fill: parent
            rotation: halka.yon * index * 360 / halka.resim.sayilar.length
            Rectangle {
                x: (halka.width - width) / 2
                width: halka.width * 0.03
                height: Math.max(width, (halka.dis - halka.ic) * halka.resim.sayilar[kol.index] / halka.enCok * halka.ilerleme)
                y: halka.height / 2 - halka.ic - height
                radius: width / 2
                color: RecapTema.metin
                opacity: kol.vurgulu ? 1 : 0.4
            }
        }
    }
    // The four quarters of the day, round the outside.
    Repeater {
        model: [0, 6, 12, 18]
        Text {
            required property int modelData
            readonly property real aci: halka.yon * modelData * 2 * Math.PI / 24
            x: halka.width / 2 + Math.sin(aci) * halka.width * 0.475 - width / 2
            y: halka.height / 2 - Math.cos(aci) * halka.width * 0.475 - height / 2
            text: halka.resim.etiketler[modelData] ?? ""
            color: RecapTema.metin
            opacity: 0.65
            font.pixelSize: 8
        }
    }
    Text {
        objectName: "enYogunSaat"
        anchors.centerIn: parent
        width: halka.ic * 1.8
        text: halka.resim.etiketler[halka.resim.vurgu] ?? ""
        color: RecapTema.metin
        font.pixelSize: Yazi.title3
        font.weight: Font.Black
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 7
        horizontalAlignment: Text.AlignHCenter
    }
}
