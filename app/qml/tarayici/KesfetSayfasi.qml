// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// Explore: three ready-made lists the client itself does not offer.
Item {
    id: kok
    required property Bulucu bulucu
    readonly property list<string> turler: ["Bir grubun üyeleri", "Hiç yazışmadıkların", "Rehberinde olmayanlar"]
    property int tur: 0

    // Ctrl+F: the group filter, when the chosen kind has one.
    function filtreyeOdaklan() { icerik.item?.filtreyeOdaklan?.() }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        SayfaBasligi {
            baslik: "Keşfet"
            alt: "WhatsApp'ta olmayan aramalar"
            Layout.fillWidth: true
        }
        BolumluSecim {
            objectName: "tur"
            secenekler: kok.turler
            secili: kok.tur
            onSecildi: no => kok.tur = no
            Layout.fillWidth: true
            Layout.maximumWidth: 560
        }
        // A new kind builds its view afresh: the members view starts without filter or group.
        Yukleyici {
            id: icerik
            Layout.fillWidth: true
            Layout.fillHeight: true
            bilesen: [grupUyeleri, hicYazismadigin, rehberdeOlmayan][kok.tur]
        }
    }

    Component {
        id: grupUyeleri
        GrupUyeleriGorunum { objectName: "grupUyeleri"; bulucu: kok.bulucu }
    }
    Component {
        id: hicYazismadigin
        KisiSayiListesi {
            aciklama: "Birebir hiç yazışmadığın ama en az 2 grupta birlikte olduğun kişiler."
            bosAciklama: "En az 2 grupta birlikte olup birebir hiç yazışmadığın biri yok."
            liste: kok.bulucu.hicYazismadiklarim
        }
    }
    Component {
        id: rehberdeOlmayan
        KisiSayiListesi {
            aciklama: "Rehberinde kayıtlı değil ama en az 2 grupta karşılaştığın kişiler. Adı ~ ile başlayanlar kendi profil adlarıdır."
            bosAciklama: "En az 2 grupta karşılaştığın herkes rehberinde kayıtlı."
            liste: kok.bulucu.rehberdeOlmayanlar
        }
    }
}
