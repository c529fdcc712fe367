import QtQuick
import QtQuick.Layouts

// A row of the top-five page: the rank, then the name over its count.
RowLayout {
    id: satir
    property var veri: ({})   // {sira, ad, deger}

    spacing: 14
    Layout.topMargin: 4
    Layout.bottomMargin: 4

    Text {
        Layout.preferredWidth: 34
        Layout.alignment: Qt.AlignBaseline
        text: satir.veri.sira
        color: "white"
        font.pixelSize: 34
        font.weight: Font.Black
    }
    ColumnLayout {
        spacing: 2
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignBaseline
        RecapMetni {
            Layout.fillWidth: true
            metin: satir.veri.ad
            boyut: 17
            agirlik: Font.Bold
            satir: 1
        }
        RecapMetni {
            Layout.fillWidth: true
            metin: satir.veri.deger
            boyut: 12
            opaklik: 0.8
        }
    }
}
