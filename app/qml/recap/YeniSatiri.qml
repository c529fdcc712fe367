import QtQuick
import QtQuick.Layouts
import Orlivo

// A row of the new-friends page: sparkle, name and the year's count.
RowLayout {
    id: satir
    property var veri: ({})   // {ikon, ad, deger}

    spacing: 10
    Layout.topMargin: 4
    Layout.bottomMargin: 4

    Ikon {
        ad: satir.veri.ikon
        boyut: 17
        renk: "white"
    }
    RecapMetni {
        Layout.fillWidth: true
        metin: satir.veri.ad
        boyut: 17
        agirlik: Font.Bold
        satir: 1
    }
    RecapMetni {
        metin: satir.veri.deger
        boyut: 15
        agirlik: Font.DemiBold
        opaklik: 0.85
    }
}
