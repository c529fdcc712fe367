// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlivo

// The frame of the people and groups pages: header, a row of summary boxes and
// a grid of ranked-list cards. Blank until an analysis exists.
KaydirmaliSayfa {
    id: kok
    required property Tarayici tarayici
    property string baslik
    property string alt
    property var kutular: []   // {baslik, deger, ikon, renk}
    property var kartlar: []   // {baslik, aciklama, ikon, renk, liste, cubuk, bos (optional)}

    function sayiMetni(liste) {
        const l = tarayici.listeler[liste]
        return l ? l.sayiMetni : ""
    }

    // Ctrl+F: the cards have no filter, their whole lists do. The sheet of
    // the card holding the focus opens, else the first card's that has rows.
    function filtreyeOdaklan() {
        const kartlar = Array.from({ length: kartTekrari.count }, (_, i) => kartTekrari.itemAt(i))
        const odaktaki = kartlar.find(k => icinde(Window.activeFocusItem, k))
        ;(odaktaki ?? kartlar.find(k => k.sayi > 0) ?? kartlar[0])?.tumunuAc()
    }
    function icinde(oge, kart) {
        for (; oge; oge = oge.parent)
            if (oge === kart) return true
        return false
    }

    icerikGorunur: tarayici.hazir

    SayfaBasligi {
        baslik: kok.baslik
        alt: kok.alt
        Layout.fillWidth: true
    }
    OzetSirasi {
        kutular: kok.kutular
        Layout.fillWidth: true
    }
    DonemBos {
        tarayici: kok.tarayici
        Layout.fillWidth: true
    }
    KartIzgarasi {
        id: izgara
        objectName: "kartIzgarasi"
        Layout.fillWidth: true
        Repeater {
            id: kartTekrari
            model: kok.kartlar
            SiraKarti {
                required property var modelData
                width: izgara.hucreGenisligi
                baslik: modelData.baslik
                aciklama: modelData.aciklama
                ikon: modelData.ikon
                renk: modelData.renk
                liste: kok.tarayici.listeler[modelData.liste] ?? null
                cubuk: modelData.cubuk
                bosMetin: modelData.bos ?? "Bu dönemde yok"
            }
        }
    }
}
