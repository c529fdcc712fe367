// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// Common groups: the groups that hold all of some people and none of others.
KaydirmaliSayfa {
    id: kok
    required property Bulucu bulucu
    // Person indexes as the pickers hold them, a plain array handed to the search.
    property var dahil: []
    property var haric: []
    property bool ayrildiklarim: false
    readonly property list<grupSatiri> gruplar: bulucu.hazir ? bulucu.ortakGruplar(dahil, haric, ayrildiklarim) : []

    // Ctrl+F: the name field of the first picker.
    function filtreyeOdaklan() { dahilSecici.odaklan() }

    icerikGorunur: bulucu.hazir

    SayfaBasligi {
        baslik: "Ortak gruplar"
        alt: "WhatsApp'ta olmayan arama: seçtiğin kişilerin hepsiyle birlikte olduğun gruplar"
        Layout.fillWidth: true
    }
    IcerikKarti {
        aralik: 16
        Layout.fillWidth: true
        KisiSecici {
            id: dahilSecici
            objectName: "dahilSecici"
            bulucu: kok.bulucu
            baslik: "Bu kişilerin hepsi olsun"
            ikon: "person.crop.circle.badge.plus"
            renk: Renk.yesil
            secili: kok.dahil
            onSeciliDegisti: yeni => kok.dahil = yeni
            Layout.fillWidth: true
        }
        KisiSecici {
            objectName: "haricSecici"
            bulucu: kok.bulucu
            baslik: "Bu kişiler olmasın (isteğe bağlı)"
            ikon: "person.crop.circle.badge.minus"
            renk: Renk.kirmizi
            secili: kok.haric
            onSeciliDegisti: yeni => kok.haric = yeni
            Layout.fillWidth: true
        }
        Anahtar {
            objectName: "ayrildiklarim"
            text: "Ayrıldığım grupları da say"
            checked: kok.ayrildiklarim
            onToggled: kok.ayrildiklarim = checked
        }
    }
    Text {
        objectName: "ipucu"
        visible: kok.dahil.length === 0
        text: "Bir ya da daha fazla kişi seç. Örnek: annen ve kardeşin → ikisinin de olduğu bütün gruplar."
        color: Renk.ikincil
        font.pixelSize: Yazi.body
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Text {
        objectName: "sonuc"
        visible: kok.dahil.length > 0
        text: kok.gruplar.length > 0 ? kok.gruplar.length + " ortak grup" : "Ortak grup yok."
        font.pixelSize: Yazi.headline
        font.weight: Font.DemiBold
        color: Renk.metin
    }
    GrupListesi {
        visible: kok.dahil.length > 0 && kok.gruplar.length > 0
        gruplar: kok.gruplar
        Layout.fillWidth: true
    }
}
