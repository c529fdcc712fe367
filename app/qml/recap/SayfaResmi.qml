// Components here stay unbound: Qt 6.4's Loader refuses to create bound ones.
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

    implicitHeight: yukleyici.item ? yukleyici.item.implicitHeight : 0

    Loader {
        id: yukleyici
        width: parent.width
        sourceComponent: kok.resimler[kok.sayfa] ?? null
    }

    Component {
        id: aylar
        AylarGrafigi {
            objectName: "aylarGrafigi"
            resim: kok.veri
            ilerleme: kok.ilerleme
            bicim: kok.modeli.tamsayi
        }
    }
    Component {
        id: saatler
        Item {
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
            objectName: "sureOlcegi"
            resim: kok.veri
            ilerleme: kok.ilerleme
        }
    }
    Component {
        id: iki
        IkiYanliCubuk {
            objectName: "ikiYanliCubuk"
            resim: kok.veri
            ilerleme: kok.ilerleme
        }
    }
}
