import QtQuick
import QtQuick.Layouts
import Orlivo

// The shareable summary card of the year, 360 x 450 (texts align left
// explicitly, so that right-to-left layouts mirror them); the saved image is
// this item grabbed at 3x.
Item {
    id: kart
    property var veri: ({})   // HikayeModeli.kart(...)
    property real yaricap: 0

    width: 360
    height: 450
    // Set here too, so that the card also mirrors when rendered on its own.
    LayoutMirroring.enabled: Metin.sagdanSola
    LayoutMirroring.childrenInherit: true

    Zemin {
        anchors.fill: parent
        bas: Qt.rgba(0.36, 0.16, 0.85, 1)
        son: Qt.rgba(0.93, 0.29, 0.60, 1)
        yaricap: kart.yaricap
    }

    component Bilgi: ColumnLayout {
        property var bilgi: ({})
        spacing: 2
        Text {
            horizontalAlignment: Text.AlignLeft
            text: bilgi.etiket || ""
            color: "white"
            opacity: 0.7
            font.pixelSize: Yazi.caption
            font.weight: Font.Bold
        }
        Text {
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
            text: bilgi.deger || ""
            color: "white"
            font.pixelSize: Yazi.headline
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
    }

    SiganSutun {
        kenar: 30
        spacing: 12

        RowLayout {
            spacing: 8
            Ikon { ad: kart.veri.ikon || ""; boyut: Yazi.title2; renk: "white" }
            Text {
                horizontalAlignment: Text.AlignLeft
                text: kart.veri.yil || ""
                color: "white"
                font.pixelSize: 22
                font.weight: Font.Black
            }
            Item { Layout.fillWidth: true }
        }

        ColumnLayout {
            spacing: 0
            Text {
                horizontalAlignment: Text.AlignLeft
                objectName: "kartToplam"
                Layout.fillWidth: true
                text: kart.veri.toplam || ""
                color: "white"
                font.pixelSize: 64
                font.weight: Font.Black
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 32
            }
            Text {
                horizontalAlignment: Text.AlignLeft
                text: kart.veri.mesaj || ""
                color: "white"
                opacity: 0.85
                font.pixelSize: Yazi.title3
                font.weight: Font.Bold
            }
        }

        ColumnLayout {
            spacing: 6
            Text {
                horizontalAlignment: Text.AlignLeft
                text: kart.veri.kisilerBaslik || ""
                color: "white"
                opacity: 0.7
                font.pixelSize: Yazi.caption
                font.weight: Font.Bold
            }
            Repeater {
                objectName: "kartKisiler"
                model: kart.veri.kisiler || []
                Text {
                    horizontalAlignment: Text.AlignLeft
                    required property string modelData
                    Layout.fillWidth: true
                    text: modelData
                    color: "white"
                    font.pixelSize: Yazi.title3
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                }
            }
        }

        RowLayout {
            spacing: 20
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

        Text {
            horizontalAlignment: Text.AlignLeft
            text: kart.veri.imza || ""
            color: "white"
            opacity: 0.6
            font.pixelSize: Yazi.caption
            font.weight: Font.DemiBold
        }
    }
}
