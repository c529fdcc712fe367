// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlivo

// A page's one picture (see Resim in the metin library), drawn on the page's
// gradient; `renk` is the page's deeper colour.
Item {
    id: kok
    required property string sayfa
    required property resimVerisi veri
    property real ilerleme: 1    // 0..1: the picture grows with the page's entrance
    property color renk: RecapTema.koyuMetin
    required property HikayeModeli modeli   // for numbers in the chosen language

    // Each page's picture, by the page's name: the one place a page's picture
    // is wired. A table of components, which QML has no type for.
    readonly property var resimler: ({ toplam: aylar, gun: saatler, birinci: avatar, grup: halka,
                                       hizli: olcek, cevabim: olcek, baslat: iki })

    implicitHeight: yer.count > 0 ? yer.itemAt(0).implicitHeight : 0

    // A Repeater of one rather than a Loader, which in Qt 6.4 cannot create bound components.
    Repeater {
        id: yer
        model: kok.resimler[kok.sayfa] ? 1 : 0
        delegate: kok.resimler[kok.sayfa] ?? null
    }

    Component {
        id: aylar
        AylarGrafigi {
            width: kok.width
            objectName: "aylarGrafigi"
            resim: kok.veri
            ilerleme: kok.ilerleme
            modeli: kok.modeli
        }
    }
    Component {
        id: saatler
        Item {
            width: kok.width
            implicitHeight: saat.implicitHeight
            SaatHalkasi {
                id: saat
                objectName: "saatHalkasi"
                anchors.horizontalCenter: parent.horizontalCenter
                resim: kok.veri
                ilerleme: kok.ilerleme
            }
        }
    }
    // The person of the year: their letters, ringed by their share of one-to-one chats.
    Component {
        id: avatar
        Item {
            width: kok.width
            implicitHeight: 104
            Halka {
                objectName: "avatarHalkasi"
                anchors.left: parent.left
                width: 104
                kalinlik: 7
                pay: kok.veri.pay
                ilerleme: kok.ilerleme
                BasHarfRozeti {
                    anchors.fill: parent
                    harfler: kok.veri.etiket
                    renk: kok.renk
                }
            }
        }
    }
    // The group: my share of its messages as a ring, counting up in its middle.
    Component {
        id: halka
        Item {
            width: kok.width
            implicitHeight: 150
            Halka {
                objectName: "payHalkasi"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150
                kalinlik: 16
                pay: kok.veri.pay
                ilerleme: kok.ilerleme
                Text {
                    anchors.fill: parent
                    text: kok.modeli.yuzde(kok.veri.pay * kok.ilerleme)
                    color: RecapTema.metin
                    font.pixelSize: 34
                    font.weight: Font.Black
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
    Component {
        id: olcek
        SureOlcegi {
            width: kok.width
            objectName: "sureOlcegi"
            resim: kok.veri
            ilerleme: kok.ilerleme
        }
    }
    Component {
        id: iki
        IkiYanliCubuk {
            width: kok.width
            objectName: "ikiYanliCubuk"
            resim: kok.veri
            ilerleme: kok.ilerleme
        }
    }
}
