// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlivo

// A failed read: what went wrong in plain words, the folder tried, what to
// do, a retry and another folder; with no data found, the sample.
Item {
    id: kok
    // Uygulama.hataTuru, the error in words (Turkish in the browser) and hataNedeni.
    property string tur: Ortam.uygulama.hataTuru
    property string baslik: Ortam.uygulama.hataBasligi
    property string adim: Ortam.uygulama.hataAdimi
    property string ayrinti: Ortam.uygulama.hataAyrintisi
    property string neden: Ortam.uygulama.hataNedeni
    readonly property bool mac: Ortam.uygulama.mac
    // The file manager did not answer "Klasörü aç": the path is offered instead.
    property bool klasorAcilamadi: false

    ColumnLayout {
        anchors.centerIn: parent
        // Lines short enough to read at a glance, also in a wide window.
        width: Math.min(implicitWidth, 560, kok.width - 2 * Olcu.sayfaKenari)
        spacing: Olcu.kartAraligi

        HataIkonu {
            objectName: "ikon"
            tur: kok.tur
            neden: kok.neden
            renk: Renk.ikincil
            boyut: 44
            Layout.alignment: Qt.AlignHCenter
        }
        Text {
            objectName: "aciklama"
            text: kok.baslik
            font.pixelSize: Yazi.title3
            font.weight: Font.DemiBold
            color: Renk.metin
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        // The way on; for a denied read the steps below spell it out.
        Text {
            objectName: "adim"
            visible: text !== "" && kok.tur !== "erisimYok"
            text: kok.adim
            color: Renk.metin
            font.pixelSize: Yazi.body
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        ColumnLayout {
            objectName: "izinAdimlari"
            visible: kok.tur === "erisimYok"
            spacing: 8
            Layout.maximumWidth: 460
            Layout.alignment: Qt.AlignHCenter
            Repeater {
                // Steps 1 and 2 are the recap's, in this system's form.
                model: [
                    kok.mac ? "Orlivo'nun WhatsApp verisini okuyabilmesi için izin gerekiyor:"
                            : "Orlivo'nun bu klasördeki dosyaları okuyabilmesi gerekiyor:",
                    Metin.turkce("izinAdim1"),
                    Metin.turkce("izinAdim2"),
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
        // Small print: SQLite's code and the folder that was read.
        Text {
            objectName: "kod"
            visible: text !== ""
            text: kok.ayrinti
            color: Renk.ikincil
            font.pixelSize: Yazi.caption
            Layout.alignment: Qt.AlignHCenter
        }
        Text {
            objectName: "klasor"
            text: Metin.turkce("denenenKlasor", [Ortam.uygulama.denenenKlasor])
            color: Renk.ikincil
            font.pixelSize: Yazi.caption
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 8
            Layout.alignment: Qt.AlignHCenter
            BelirginDugme {
                objectName: "ayarlar"
                visible: kok.tur === "erisimYok"
                text: Metin.turkce("ayarlariAc")
                onClicked: kok.klasorAcilamadi = !Ortam.uygulama.izinAyarlariniAc()
            }
            // Prominent when retrying is the only way on.
            BelirginDugme {
                objectName: "yenidenDene"
                visible: kok.tur === "okunamadi" || kok.tur === "mesgul"
                text: Metin.turkce("yenidenDene")
                onClicked: Ortam.uygulama.yukle()
            }
            Dugme {
                objectName: "yenidenDene"
                visible: !(kok.tur === "okunamadi" || kok.tur === "mesgul")
                text: Metin.turkce("yenidenDene")
                onClicked: Ortam.uygulama.yukle()
            }
            Dugme {
                objectName: "klasorSec"
                text: Metin.turkce("klasorSec")
                onClicked: secici.open()
            }
            Dugme {
                objectName: "ornegiGoster"
                visible: kok.tur === "bulunamadi" && !Ortam.uygulama.ornek
                text: Metin.turkce("ornegiGoster")
                onClicked: Ortam.uygulama.ornegiAc()
            }
        }
        AcilamayanKlasor {
            visible: kok.klasorAcilamadi
            yol: Ortam.uygulama.izinKlasoru()
            turkce: true
            Layout.fillWidth: true
        }
    }

    KlasorSecici {
        id: secici
        title: Metin.turkce("klasorSec")
        rejectLabel: Metin.turkce("vazgec")
        onAccepted: Ortam.uygulama.klasorSec(selectedFolder)
    }
}
