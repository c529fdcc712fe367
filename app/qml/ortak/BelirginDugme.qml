import QtQuick
import QtQuick.Controls
import Orlivo

// A prominent bordered button: white text on the accent colour.
Button {
    id: dugme
    padding: 8
    leftPadding: 14
    rightPadding: 14
    font.pixelSize: Yazi.body

    contentItem: Text {
        text: dugme.text
        font: dugme.font
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        implicitHeight: 28
        radius: 6
        color: dugme.down ? Qt.darker(Renk.mavi, 1.2) : Renk.mavi
        opacity: dugme.enabled ? 1 : 0.4
    }
}
