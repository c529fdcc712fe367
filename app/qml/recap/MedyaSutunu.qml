import QtQuick
import QtQuick.Layouts
import Orlivo

// One side of the media page: its title over the five kinds' counts.
ColumnLayout {
    id: sutun
    property string baslik
    property var satirlar: []   // [{deger, ad, ikon}]

    spacing: 10

    Text {
        horizontalAlignment: Text.AlignLeft
        text: sutun.baslik
        color: "white"
        font.pixelSize: Yazi.headline
        font.weight: Font.DemiBold
    }
    Repeater {
        model: sutun.satirlar
        ColumnLayout {
            spacing: 0
            Text {
                horizontalAlignment: Text.AlignLeft
                text: modelData.deger
                color: "white"
                font.pixelSize: 26
                font.weight: Font.ExtraBold
            }
            RecapMetni {
                metin: modelData.ad
                ikon: modelData.ikon
                boyut: Yazi.caption
                opaklik: 0.85
                spacing: 4
            }
        }
    }
}
