// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlivo

// The recap's screen for a failed read: what happened in plain words, the
// folder that was tried, and how to go on: retry, choose another folder, or,
// with no data found, look at the sample.
Item {
    id: hata
    // Uygulama.hataTuru of the error shown.
    required property string tur
    // The error in words, and Uygulama.hataNedeni and denenenKlasor.
    property string baslik: Ortam.uygulama ? Ortam.uygulama.hataBasligi : ""
    property string adim: Ortam.uygulama ? Ortam.uygulama.hataAdimi : ""
    property string ayrinti: Ortam.uygulama ? Ortam.uygulama.hataAyrintisi : ""
    property string neden: Ortam.uygulama ? Ortam.uygulama.hataNedeni : ""
    property string klasor: Ortam.uygulama ? Ortam.uygulama.denenenKlasor : ""
    // The file manager did not answer "Open folder": the path is offered instead.
    property bool klasorAcilamadi: false
    signal yenidenDenendi()
    signal ayarlarIstendi()
    signal klasorSecildi(url klasor)
    onKlasorSecildi: (secilen) => { if (Ortam.uygulama) Ortam.uygulama.klasorSec(secilen) }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 80, 520)
        spacing: 14

        HataIkonu {
            objectName: "ikon"
            Layout.alignment: Qt.AlignHCenter
            tur: hata.tur
            neden: hata.neden
            boyut: 44
            renk: RecapTema.saydam(0.7)
        }

        Text {
            objectName: "baslik"
            Layout.fillWidth: true
            text: hata.baslik
            readonly property bool vurgulu: hata.tur !== "okunamadi" && hata.tur !== "mesgul"
            font.pixelSize: vurgulu ? Yazi.title3 : Yazi.body
            font.weight: vurgulu ? Font.DemiBold : Font.Normal
            color: RecapTema.metin
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }

        // The way on; for a denied read the steps below spell it out.
        Text {
            objectName: "alt"
            Layout.fillWidth: true
            visible: text !== "" && hata.tur !== "erisimYok"
            text: hata.adim
            color: RecapTema.saydam(0.75)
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
                    color: RecapTema.saydam(0.75)
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }

        // Small print: SQLite's code and the folder that was read.
        Text {
            objectName: "kod"
            Layout.fillWidth: true
            visible: text !== ""
            text: hata.ayrinti
            color: RecapTema.saydam(0.5)
            font.pixelSize: Yazi.caption
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            objectName: "klasor"
            Layout.fillWidth: true
            visible: hata.klasor !== ""
            text: Metin.t("denenenKlasor", [Metin.yalit(hata.klasor)])
            color: RecapTema.saydam(0.5)
            font.pixelSize: Yazi.caption
            wrapMode: Text.WrapAnywhere
            horizontalAlignment: Text.AlignHCenter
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
            BelirginDugme {
                objectName: "klasorSec"
                text: Metin.t("klasorSec")
                onClicked: secici.open()
            }
            BelirginDugme {
                objectName: "ornegiGoster"
                visible: hata.tur === "bulunamadi" && !(Ortam.uygulama && Ortam.uygulama.ornek)
                text: Metin.t("ornegiGoster")
                onClicked: Ortam.uygulama.ornegiAc()
            }
        }
        AcilamayanKlasor {
            Layout.fillWidth: true
            visible: hata.klasorAcilamadi
            yol: Ortam.uygulama ? Ortam.uygulama.izinKlasoru() : ""
            renk: RecapTema.saydam(0.75)
            belirgin: true
        }
    }

    KlasorSecici {
        id: secici
        objectName: "secici"
        title: Metin.t("klasorSec")
        rejectLabel: Metin.t("vazgec")
        onAccepted: hata.klasorSecildi(selectedFolder)
    }
}
