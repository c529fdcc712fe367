import QtQuick
import QtQuick.Layouts
import Orlivo

// A figure tile: a value over its caption.
KartZemini {
    id: kok
    property string baslik
    property string deger

    radius: 10
    implicitHeight: sutun.implicitHeight + 24
    implicitWidth: sutun.implicitWidth + 24

    ColumnLayout {
        id: sutun
        anchors.fill: parent
        anchors.margins: 12
        spacing: 2
        Text {
            text: kok.deger
            font.pixelSize: Yazi.title3
            font.weight: Font.DemiBold
            color: Renk.metin
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Text {
            text: kok.baslik
            font.pixelSize: Yazi.caption
            color: Renk.ikincil
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }
}
