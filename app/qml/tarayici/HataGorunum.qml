import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// A failed read: what went wrong, what to do, and a retry.
Item {
    id: kok
    required property Uygulama uygulama
    property string tur: uygulama.hataTuru   // erisimYok, bulunamadi, okunamadi, mesgul

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, kok.width - 80)
        spacing: 18

        Ikon {
            objectName: "ikon"
            ad: kok.tur === "erisimYok" ? "lock"
              : kok.tur === "bulunamadi" ? "questionmark.folder" : "exclamationmark.triangle"
            renk: Renk.ikincil
            boyut: 44
            Layout.alignment: Qt.AlignHCenter
        }
        Text {
            objectName: "aciklama"
            text: kok.uygulama.hataAciklama
            font.pixelSize: Yazi.title3
            font.weight: Font.DemiBold
            color: Renk.metin
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
        }
        ColumnLayout {
            objectName: "izinAdimlari"
            visible: kok.tur === "erisimYok"
            spacing: 8
            Layout.maximumWidth: 460
            Layout.alignment: Qt.AlignHCenter
            Repeater {
                model: [
                    "Orlivo'nin WhatsApp verisini okuyabilmesi için izin gerekiyor:",
                    "1. Aşağıdaki düğmeyle Sistem Ayarları'nı aç.",
                    "2. Tam Disk Erişimi listesinde Orlivo'ni aç (listede yoksa + ile ekle).",
                    "3. Bu pencereye dönüp \"Yeniden dene\"ye bas."
                ]
                Text {
                    required property string modelData
                    text: modelData
                    color: Renk.ikincil
                    font.pixelSize: Yazi.body
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }
        }
        Text {
            objectName: "ipucu"
            visible: kok.tur === "bulunamadi"
            text: "WhatsApp'ın Mac uygulamasını kurup telefonunla eşleştir, sonra yeniden dene."
            color: Renk.ikincil
            font.pixelSize: Yazi.body
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 10
            Layout.alignment: Qt.AlignHCenter
            BelirginDugme {
                objectName: "ayarlar"
                visible: kok.tur === "erisimYok"
                text: "Sistem Ayarları'nı aç"
                onClicked: kok.uygulama.izinAyarlariniAc()
            }
            // Prominent when retrying is the only way on.
            BelirginDugme {
                objectName: "yenidenDene"
                visible: kok.tur === "okunamadi" || kok.tur === "mesgul"
                text: "Yeniden dene"
                onClicked: kok.uygulama.yukle()
            }
            Button {
                objectName: "yenidenDene"
                visible: !(kok.tur === "okunamadi" || kok.tur === "mesgul")
                text: "Yeniden dene"
                onClicked: kok.uygulama.yukle()
            }
        }
    }
}
