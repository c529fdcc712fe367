// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlivo

// A row of the new-friends page: sparkle, name and the year's count.
RowLayout {
    id: satir
    property recapSatiri veri   // ikon, ad, deger

    spacing: 10

    Ikon {
        ad: satir.veri.ikon
        boyut: Yazi.title2
        renk: RecapTema.metin
    }
    RecapMetni {
        Layout.fillWidth: true
        metin: satir.veri.ad
        boyut: Yazi.title2
        agirlik: Font.Bold
        satir: 1
    }
    RecapMetni {
        Layout.fillWidth: false
        metin: satir.veri.deger
        boyut: Yazi.title3
        agirlik: Font.DemiBold
        opaklik: 0.85
    }
}
