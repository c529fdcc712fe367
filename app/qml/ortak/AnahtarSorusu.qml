// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import Orlivo

// The key of an encrypted Android backup: typed into a masked field, or a key
// file chosen with a button, with a line on where the 64 digits come from. A
// wrong key says so and asks again. The field is emptied as soon as the key
// is handed over: it lives only for the read.
Item {
    id: soru
    property bool yanlis: Ortam.uygulama ? Ortam.uygulama.hataTuru === "yanlisAnahtar" : false
    property bool turkce: false  // the browser's texts are Turkish
    property color renk: Renk.metin
    property bool belirginDugmeler: false  // on the recap's dark ground every button is filled
    signal anahtarVerildi(string anahtar)
    signal dosyaSecildi(url dosya)
    onAnahtarVerildi: (anahtar) => { if (Ortam.uygulama) Ortam.uygulama.anahtarla(anahtar) }
    onDosyaSecildi: (dosya) => { if (Ortam.uygulama) Ortam.uygulama.anahtarDosyasiyla(dosya) }

    function m(anahtar) { return soru.turkce ? Metin.turkce(anahtar) : Metin.t(anahtar) }
    function ver() {
        if (alan.text === "") return
        const anahtar = alan.text
        alan.clear()
        soru.anahtarVerildi(anahtar)
    }

    Component.onCompleted: alan.forceActiveFocus()

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 80, 520)
        spacing: 14

        HataIkonu {
            Layout.alignment: Qt.AlignHCenter
            tur: "sifreliYedek"
            boyut: 44
            renk: Qt.rgba(soru.renk.r, soru.renk.g, soru.renk.b, 0.7)
        }
        Text {
            objectName: "baslik"
            Layout.fillWidth: true
            text: soru.m(soru.yanlis ? "yanlisAnahtarBaslik" : "anahtarBaslik")
            color: soru.renk
            font.pixelSize: Yazi.title3
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            objectName: "alt"
            Layout.fillWidth: true
            text: soru.m(soru.yanlis ? "yanlisAnahtarAlt" : "anahtarAlt")
            color: Qt.rgba(soru.renk.r, soru.renk.g, soru.renk.b, 0.75)
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        MetinAlani {
            id: alan
            objectName: "alan"
            Layout.fillWidth: true
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            placeholderText: soru.m("anahtarAlani")
            onAccepted: soru.ver()
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 10
            BelirginDugme {
                objectName: "ac"
                text: soru.m("anahtarAc")
                enabled: alan.text !== ""
                onClicked: soru.ver()
            }
            Dugme {
                objectName: "dosya"
                belirgin: soru.belirginDugmeler
                text: soru.m("anahtarDosyasi")
                onClicked: secici.open()
            }
        }
        Text {
            objectName: "nereden"
            Layout.fillWidth: true
            text: soru.m("anahtarNereden")
            color: Qt.rgba(soru.renk.r, soru.renk.g, soru.renk.b, 0.55)
            font.pixelSize: Yazi.caption
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }

    FileDialog {
        id: secici
        objectName: "secici"
        title: soru.m("anahtarDosyasi")
        onAccepted: soru.dosyaSecildi(selectedFile)
    }
}
