import QtQuick
import QtQuick.Layouts
import Orlivo

// A row of the top-five page: the rank, then the name over its count.
RowLayout {
    id: satir
    property var veri: ({})   // {sira, ad, deger}

    spacing: 14

    Text {
        horizontalAlignment: Text.AlignLeft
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
        baselineOffset: ad.baselineOffset
        Text {
            horizontalAlignment: Text.AlignLeft
            id: ad
            Layout.fillWidth: true
            text: satir.veri.ad
            color: "white"
            font.pixelSize: Yazi.title2
            font.weight: Font.Bold
            elide: Text.ElideRight
        }
        Text {
            horizontalAlignment: Text.AlignLeft
            text: satir.veri.deger
            color: "white"
            opacity: 0.8
            font.pixelSize: Yazi.callout
        }
    }
}
