import QtQuick
import Orlivo

// The rounded ground of cards, boxes and tiles: the window background one
// level down.
Rectangle {
    radius: 14
    color: Qt.rgba(Renk.metin.r, Renk.metin.g, Renk.metin.b, 0.05)
}
