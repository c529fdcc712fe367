import QtQuick
import QtQuick.Layouts
import Orlivo

// The recap's screen for a failed read: what happened and how to go on.
Item {
    id: hata
    // Uygulama.hataTuru and hataKodu of the error shown.
    required property string tur
    required property int kod
    signal yenidenDenendi()
    signal ayarlarIstendi()

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 80, 520)
        spacing: 14

        Ikon {
            Layout.alignment: Qt.AlignHCenter
            ad: hata.tur === "bulunamadi" ? "questionmark.folder" : "lock"
            boyut: 44
            renk: Qt.rgba(1, 1, 1, 0.7)
        }

        Text {
            objectName: "baslik"
            Layout.fillWidth: true
            text: {
                switch (hata.tur) {
                case "erisimYok": return Metin.t("hataIzin")
                case "bulunamadi": return Metin.t("hataBulunamadi")
                case "mesgul": return Metin.t("hataMesgul")
                default: return Metin.t("hataOkuma", [Metin.yalin(hata.kod)])
                }
            }
            readonly property bool vurgulu: hata.tur === "erisimYok" || hata.tur === "bulunamadi"
            font.pixelSize: vurgulu ? Yazi.title3 : Yazi.body
            font.weight: vurgulu ? Font.DemiBold : Font.Normal
            color: "white"
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }

        Text {
            Layout.fillWidth: true
            visible: hata.tur === "bulunamadi"
            text: Metin.t("hataBulunamadiAlt")
            color: Qt.rgba(1, 1, 1, 0.75)
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }

        Column {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 460
            Layout.preferredWidth: 460
            visible: hata.tur === "erisimYok"
            spacing: 8
            Repeater {
                model: ["izinAdim1", "izinAdim2", "izinAdim3"]
                Text {
                    required property string modelData
                    width: parent.width
                    text: Metin.t(modelData)
                    color: Qt.rgba(1, 1, 1, 0.75)
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            spacing: 10
            BelirginDugme {
                objectName: "ayarlariAc"
                visible: hata.tur === "erisimYok"
                text: Metin.t("ayarlariAc")
                onClicked: hata.ayarlarIstendi()
            }
            BelirginDugme {
                objectName: "yenidenDene"
                text: Metin.t("yenidenDene")
                onClicked: hata.yenidenDenendi()
            }
        }
    }
}
