// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Components here stay unbound: Qt 6.4's Loader refuses to create bound ones.
import QtQuick
import Orlivo

// The recap window's root: loading, the error screen or the story.
Rectangle {
    id: kok
    readonly property int durum: Ortam.uygulama ? Ortam.uygulama.durum : Uygulama.Yukleniyor

    color: RecapTema.pencere
    // Enter on a button of the welcome or the error screen does what space does.
    Keys.onPressed: olay => olay.accepted = Odak.enter(kok, olay)
    LayoutMirroring.enabled: Metin.sagdanSola
    LayoutMirroring.childrenInherit: true

    Column {
        objectName: "yukleniyor"
        anchors.centerIn: parent
        spacing: 14
        visible: kok.durum === Uygulama.Yukleniyor

        Donen {
            anchors.horizontalCenter: parent.horizontalCenter
            boyut: 32
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Metin.t("yukleniyor")
            color: RecapTema.metin
            font.pixelSize: Yazi.title3
            font.weight: Font.DemiBold
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Metin.t("yukleniyorAlt")
            color: RecapTema.saydam(0.6)
            font.pixelSize: Yazi.body
        }
    }

    // A first start without data is welcomed; a chosen folder that failed is an error.
    readonly property bool karsilama: Ortam.uygulama ? Ortam.uygulama.karsilama : false
    Loader {
        objectName: "karsilama"
        anchors.fill: parent
        anchors.topMargin: Ortam.uygulama && Ortam.uygulama.ornek ? 24 : 0
        active: kok.durum === Uygulama.Hata && kok.karsilama
        sourceComponent: KarsilamaGorunum {
            metinRengi: RecapTema.metin
            ikincilRenk: RecapTema.saydam(0.7)
            belirginDugmeler: true
        }
    }
    Loader {
        objectName: "hata"
        anchors.fill: parent
        active: kok.durum === Uygulama.Hata && !kok.karsilama && Ortam.uygulama.hataTuru !== "kimSensin"
                && !Ortam.uygulama.anahtarSorulur
        sourceComponent: RecapHata {
            tur: Ortam.uygulama.hataTuru
            onYenidenDenendi: Ortam.uygulama.yukle()
            onAyarlarIstendi: klasorAcilamadi = !Ortam.uygulama.izinAyarlariniAc()
        }
    }

    Loader {
        objectName: "kimSensin"
        anchors.fill: parent
        active: kok.durum === Uygulama.Hata && Ortam.uygulama.hataTuru === "kimSensin"
        sourceComponent: KimSensinKarti { renk: RecapTema.metin }
    }
    Loader {
        objectName: "anahtarSorusu"
        anchors.fill: parent
        active: Ortam.uygulama && Ortam.uygulama.anahtarSorulur
        sourceComponent: AnahtarSorusu { renk: RecapTema.metin; belirginDugmeler: true }
    }

    // A fresh story, with its own state, for every finished load.
    Loader {
        objectName: "hikaye"
        anchors.fill: parent
        active: kok.durum === Uygulama.Hazir
        sourceComponent: RecapHikaye {}
    }

    OrnekSeridi {
        anchors.top: parent.top
        metin: Metin.t("ornekSeridi")
        visible: Ortam.uygulama && Ortam.uygulama.ornek
    }
    // The sentence comes from the reader, in Turkish.
    OrnekSeridi {
        objectName: "atlananYedekler"
        anchors.top: parent.top
        metin: Ortam.uygulama ? Ortam.uygulama.atlananYedekler : ""
        visible: metin !== ""
    }
}
