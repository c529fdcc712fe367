import QtQuick
import QtQuick.Layouts
import Orlivo

// The shareable summary card of the year. Its sizes are designed for a width
// of 360 and scale with the width (`b`), so the saved image is laid out at
// its own pixel size. `oran` "4:5" or "9:16" (phone stories) sets the height;
// the tall frame spreads the same content. Texts align left explicitly, so
// that right-to-left layouts mirror them.
Item {
    id: kart
    property var veri: ({})   // HikayeModeli.kart(...)
    property real yaricap: 0
    property string oran: "4:5"
    readonly property bool uzun: oran === "9:16"
    readonly property real b: width / 360

    width: 360
    height: width * (uzun ? 16 / 9 : 5 / 4)
    // Set here too, so that the card also mirrors when rendered on its own.
    LayoutMirroring.enabled: Metin.sagdanSola
    LayoutMirroring.childrenInherit: true

    Zemin {
        anchors.fill: parent
        bas: Qt.rgba(0.36, 0.16, 0.85, 1)
        son: Qt.rgba(0.93, 0.29, 0.60, 1)
        yaricap: kart.yaricap * kart.b
    }

    component KartYazisi: Text {
        property real boyut: Yazi.body
        horizontalAlignment: Text.AlignLeft
        color: "white"
        font.pixelSize: boyut * kart.b * (kart.uzun ? 1.2 : 1)
    }

    component Bilgi: ColumnLayout {
        property var bilgi: ({})
        spacing: 2 * kart.b
        KartYazisi {
            text: bilgi.etiket || ""
            opacity: 0.7
            boyut: Yazi.caption
            font.weight: Font.Bold
        }
        KartYazisi {
            Layout.fillWidth: true
            text: bilgi.deger || ""
            boyut: Yazi.headline
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
    }

    SiganSutun {
        kenar: (kart.uzun ? 44 : 30) * kart.b
        spacing: (kart.uzun ? 26 : 12) * kart.b

        RowLayout {
            spacing: 8 * kart.b
            Ikon { ad: kart.veri.ikon || ""; boyut: Yazi.title2 * kart.b * (kart.uzun ? 1.2 : 1); renk: "white" }
            KartYazisi {
                text: kart.veri.yil || ""
                boyut: 22
                font.weight: Font.Black
            }
            Item { Layout.fillWidth: true }
        }

        // The tall frame keeps the header and signature at the edges and
        // the figures in the middle.
        Item { visible: kart.uzun; Layout.fillHeight: true }

        ColumnLayout {
            spacing: 0
            KartYazisi {
                objectName: "kartToplam"
                Layout.fillWidth: true
                text: kart.veri.toplam || ""
                boyut: kart.uzun ? 70 : 64
                font.weight: Font.Black
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 32 * kart.b
            }
            KartYazisi {
                text: kart.veri.mesaj || ""
                opacity: 0.85
                boyut: Yazi.title3
                font.weight: Font.Bold
            }
        }

        ColumnLayout {
            spacing: 6 * kart.b
            KartYazisi {
                text: kart.veri.kisilerBaslik || ""
                opacity: 0.7
                boyut: Yazi.caption
                font.weight: Font.Bold
            }
            Repeater {
                objectName: "kartKisiler"
                model: kart.veri.kisiler || []
                // The rank leads the name in reading order, also right to left.
                RowLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 10 * kart.b
                    KartYazisi {
                        text: modelData.sira
                        boyut: Yazi.title3
                        font.weight: Font.Bold
                        opacity: 0.8
                    }
                    KartYazisi {
                        Layout.fillWidth: true
                        text: modelData.ad
                        boyut: Yazi.title3
                        font.weight: Font.Bold
                        elide: Text.ElideRight
                    }
                }
            }
        }

        RowLayout {
            spacing: 20 * kart.b
            Bilgi { Layout.alignment: Qt.AlignTop; Layout.fillWidth: false; bilgi: kart.veri.kisilik || ({}) }
            Bilgi { Layout.alignment: Qt.AlignTop; Layout.fillWidth: false; bilgi: kart.veri.saat || ({}) }
        }

        Bilgi {
            objectName: "kartGrup"
            Layout.fillWidth: true
            visible: kart.veri.grup !== undefined
            bilgi: kart.veri.grup || ({})
        }

        Item { Layout.fillHeight: true }

        KartYazisi {
            text: kart.veri.imza || ""
            opacity: 0.6
            boyut: Yazi.caption
            font.weight: Font.DemiBold
        }
    }
}
