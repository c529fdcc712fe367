// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import Orlivo

// The year's messages month by month as bars; the busiest month is lit and
// carries its count. Right to left the months run from the right.
Item {
    id: grafik
    property resimVerisi resim
    property real ilerleme: 1   // 0..1: how far the bars have grown
    required property HikayeModeli modeli   // for the count in the chosen language
    readonly property real enCok: Math.max(1, ...resim.sayilar)

    implicitHeight: 150

    Row {
        id: cubuklar
        anchors.fill: parent
        spacing: 4
        Repeater {
            model: grafik.resim.sayilar.length
            Item {
                id: ay
                required property int index
                readonly property bool vurgulu: index === grafik.resim.vurgu
                width: (cubuklar.width - cubuklar.spacing * (grafik.resim.sayilar.length - 1)) / grafik.resim.sayilar.length
                height: cubuklar.height

                Rectangle {
                    id: cubuk
                    anchors.bottom: etiket.top
                    anchors.bottomMargin: 4
                    width: parent.width
                    readonly property real tam: etiket.y - 4 - sayi.height - 2
                    height: Math.max(3, tam * grafik.resim.sayilar[ay.index] / grafik.enCok * grafik.ilerleme)
                    radius: Math.min(width / 2, 4)
                    color: RecapTema.metin
                    opacity: ay.vurgulu ? 1 : 0.38
                }
                Text {
                    id: sayi
                    objectName: ay.vurgulu ? "enYogunAy" : ""
                    visible: ay.vurgulu
                    anchors.bottom: cubuk.top
                    anchors.bottomMargin: 2
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: grafik.modeli.tamsayi(grafik.resim.sayilar[ay.index])
                    color: RecapTema.metin
                    font.pixelSize: Yazi.caption
                    font.weight: Font.Bold
                }
                Text {
                    id: etiket
                    anchors.bottom: parent.bottom
                    width: parent.width
                    text: grafik.resim.etiketler[ay.index] ?? ""
                    color: RecapTema.metin
                    opacity: ay.vurgulu ? 1 : 0.7
                    font.pixelSize: 9
                    font.weight: ay.vurgulu ? Font.Bold : Font.Normal
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 6
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
