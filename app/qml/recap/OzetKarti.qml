// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Not Bound: under Qt 6.4 the card's inline components then lay its small
// texts out at other sizes; their reach to `kart` is what qmllint flags.
import QtQuick
import QtQuick.Layouts
import Orlivo

// The shareable summary card of the year: the year large, the total, the
// person of the year, then the figures in two columns across the card. Its
// sizes are designed for a width of 360 and scale with the width (`b`), so
// the saved image is laid out at its own pixel size. `bicim` sets the height:
// a post (4:5), a phone story (9:16, which keeps every text out of the top
// 250 and the bottom 340 of 1920 rows, where story apps draw their controls)
// or a square (1:1). Texts align left explicitly, so that right-to-left
// layouts mirror them.
Item {
    id: kart
    property kartVerisi veri   // HikayeModeli.kart(...)
    property real yaricap: 0
    property int bicim: KartGorseli.Gonderi
    readonly property bool uzun: bicim === KartGorseli.Hikaye
    readonly property bool kare: bicim === KartGorseli.Kare
    readonly property real b: width / 360

    width: 360
    height: width * (uzun ? 16 / 9 : kare ? 1 : 5 / 4)
    // Set here too, so that the card also mirrors when rendered on its own.
    LayoutMirroring.enabled: Metin.sagdanSola
    LayoutMirroring.childrenInherit: true

    Zemin {
        anchors.fill: parent
        bas: RecapTema.kartBas
        son: RecapTema.kartSon
        yaricap: kart.yaricap * kart.b
    }

    component KartYazisi: Text {
        property real boyut: Yazi.body
        horizontalAlignment: Text.AlignLeft
        color: RecapTema.metin
        font.pixelSize: boyut * kart.b  // qmllint disable unqualified
    }
    // Large figures take a line of their own height, without the font's extra room.
    component BuyukYazi: KartYazisi {
        font.weight: Font.Black
        lineHeightMode: Text.FixedHeight
        lineHeight: font.pixelSize * 1.08
    }

    component Etiket: KartYazisi {
        Layout.fillWidth: true
        opacity: 0.7
        boyut: Yazi.caption
        font.weight: Font.Bold
        // A long label shrinks to its column rather than lose its end.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 7 * kart.b  // qmllint disable unqualified
    }

    component Bilgi: ColumnLayout {
        id: bilgiBlok
        property kartBilgisi bilgi
        spacing: 2 * kart.b  // qmllint disable unqualified
        Etiket { text: bilgiBlok.bilgi.etiket }
        KartYazisi {
            Layout.fillWidth: true
            text: bilgiBlok.bilgi.deger
            boyut: Yazi.title3
            font.weight: Font.Bold
            elide: Text.ElideRight
        }
    }

    SiganSutun {
        // 9:16: 250 and 340 of 1920 rows are 83.3 and 113.3 of 640, with room to spare.
        kenar: (kart.kare ? 26 : 30) * kart.b
        ustKenar: (kart.uzun ? 96 : kart.kare ? 24 : 30) * kart.b
        altKenar: (kart.uzun ? 126 : kart.kare ? 22 : 28) * kart.b
        spacing: (kart.kare ? 10 : 12) * kart.b

        RowLayout {
            spacing: 8 * kart.b
            Ikon { ad: kart.veri.ikon; boyut: 24 * kart.b; renk: RecapTema.metin; Layout.preferredHeight: 30 * kart.b }
            BuyukYazi {
                objectName: "kartYili"
                text: kart.veri.yil
                boyut: kart.kare ? 36 : 40
            }
            Item { Layout.fillWidth: true }
        }

        Item { visible: kart.uzun; Layout.fillHeight: true }

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 16 * kart.b
            rowSpacing: 14 * kart.b

            // The total over its word.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 0
                BuyukYazi {
                    objectName: "kartToplam"
                    Layout.fillWidth: true
                    text: kart.veri.toplam
                    boyut: kart.kare ? 50 : 54
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 24 * kart.b
                }
                KartYazisi {
                    text: kart.veri.mesaj
                    opacity: 0.85
                    boyut: Yazi.title3
                    font.weight: Font.Bold
                }
            }

            // The person of the year, with names hidden by their count alone.
            ColumnLayout {
                id: birinciBlok
                objectName: "kartBirinci"
                visible: kart.veri.birinciVar
                readonly property kartBirincisi birinci: kart.veri.birinci
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 6 * kart.b
                Etiket { text: birinciBlok.birinci.etiket }
                RowLayout {
                    spacing: 10 * kart.b
                    BasHarfRozeti {
                        Layout.alignment: Qt.AlignVCenter
                        implicitWidth: 42 * kart.b
                        harfler: birinciBlok.birinci.basHarf
                        renk: RecapTema.kartRozeti
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 1 * kart.b
                        KartYazisi {
                            Layout.fillWidth: true
                            visible: text !== ""
                            text: birinciBlok.birinci.ad
                            boyut: Yazi.title2
                            font.weight: Font.ExtraBold
                            elide: Text.ElideRight
                        }
                        KartYazisi {
                            Layout.fillWidth: true
                            text: birinciBlok.birinci.deger
                            opacity: 0.85
                            boyut: Yazi.callout
                            font.weight: Font.DemiBold
                            wrapMode: Text.Wrap
                            maximumLineCount: 3
                        }
                    }
                }
            }
        }

        Item { visible: kart.uzun; Layout.fillHeight: true }

        // The figures, two columns across the card.
        GridLayout {
            objectName: "kartIzgarasi"
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 16 * kart.b
            rowSpacing: (kart.kare ? 10 : 18) * kart.b

            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 3 * kart.b
                Etiket { text: kart.veri.kisilerBaslik }
                Repeater {
                    objectName: "kartKisiler"
                    model: kart.veri.kisiler
                    // The rank leads the name in reading order, also right to left.
                    RowLayout {
                        id: kisiSatiri
                        required property recapSatiri modelData
                        Layout.fillWidth: true
                        spacing: 8 * kart.b  // qmllint disable unqualified
                        KartYazisi {
                            text: kisiSatiri.modelData.sira
                            boyut: Yazi.title3
                            font.weight: Font.Black
                            opacity: 0.75
                        }
                        KartYazisi {
                            Layout.fillWidth: true
                            text: kisiSatiri.modelData.ad
                            boyut: Yazi.title3
                            font.weight: Font.Bold
                            elide: Text.ElideRight
                        }
                    }
                }
            }

            // The personality under its own symbol.
            ColumnLayout {
                objectName: "kartKisilik"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 3 * kart.b
                Etiket { text: kart.veri.kisilik.etiket }
                RowLayout {
                    spacing: 6 * kart.b
                    Ikon { ad: kart.veri.kisilikIkon; boyut: 28 * kart.b; renk: RecapTema.metin }
                    KartYazisi {
                        Layout.fillWidth: true
                        text: kart.veri.kisilik.deger
                        boyut: Yazi.title2
                        font.weight: Font.Black
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                    }
                }
            }

            Bilgi {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                bilgi: kart.veri.saat
            }
            Bilgi {
                objectName: "kartGrup"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                visible: kart.veri.grupVar
                bilgi: kart.veri.grup
            }
        }

        Item { Layout.fillHeight: true }

        KartYazisi {
            objectName: "kartOrnek"
            Layout.fillWidth: true
            visible: text !== ""
            text: kart.veri.ornek
            boyut: Yazi.caption
            font.weight: Font.Bold
            opacity: 0.9
            elide: Text.ElideRight
        }
        KartYazisi {
            text: kart.veri.imza
            opacity: 0.6
            boyut: Yazi.caption
            font.weight: Font.DemiBold
        }
    }
}
