import QtQuick
import QtQuick.Layouts
import Orlivo

// A summary box: a big value over its caption, with an icon.
KartZemini {
    id: kok
    property string baslik
    property string deger
    property string ikon
    property color renk: Renk.mavi

    radius: 14
    implicitHeight: satir.implicitHeight + 28
    implicitWidth: satir.implicitWidth + 28

    RowLayout {
        id: satir
        anchors.fill: parent
        anchors.margins: 14
        spacing: 12
        Ikon {
            ad: kok.ikon
            renk: kok.renk
            boyut: Yazi.title2 + 4
            Layout.preferredWidth: 34
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            Text {
                text: kok.deger
                font.pixelSize: Yazi.title2
                font.weight: Font.DemiBold
                color: Renk.metin
            }
            Text {
                text: kok.baslik
                font.pixelSize: Yazi.caption
                color: Renk.ikincil
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }
}
