import QtQuick
import QtQuick.Controls

// The root of the --tum window: everything the statistics browser shows.
Item {
    id: kok
    Label {
        anchors.centerIn: parent
        text: "Yükleniyor…"
    }
}
