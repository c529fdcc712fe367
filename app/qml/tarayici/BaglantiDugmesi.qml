import QtQuick
import QtQuick.Controls
import Orlivo

// A link-style button: accent-coloured text, no frame.
AbstractButton {
    id: kok
    property string metin
    property int boyut: Yazi.callout
    hoverEnabled: true
    implicitWidth: yazi.implicitWidth
    implicitHeight: yazi.implicitHeight
    Accessible.name: metin
    contentItem: Text {
        id: yazi
        text: kok.metin
        font.pixelSize: kok.boyut
        font.underline: kok.hovered
        color: Renk.palet.highlight
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
