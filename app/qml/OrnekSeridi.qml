import QtQuick
import Orlivo

// The banner over the top edge while the program shows sample data.
Rectangle {
    width: parent ? parent.width : implicitWidth
    implicitWidth: yazi.implicitWidth
    implicitHeight: yazi.implicitHeight + 8
    color: Renk.turuncu

    Text {
        id: yazi
        anchors.centerIn: parent
        text: "ÖRNEK VERİ · uydurma kişi ve gruplar"
        font.pixelSize: Yazi.caption
        font.bold: true
        color: "white"
    }
}
