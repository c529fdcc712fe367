import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// Weekday-by-hour grid; a cell's opacity grows with its count.
GridLayout {
    id: kok
    required property Tarayici tarayici
    property var harita: []   // 7 rows (Monday first) of 24 counts
    property real enBuyuk: 1

    columns: 25
    rowSpacing: 3
    columnSpacing: 3

    Item { Layout.preferredWidth: 30 }
    Repeater {
        model: 24
        Text {
            required property int index
            // Every third hour, as its two digits: "09:00" -> "09".
            text: index % 3 === 0 ? kok.tarayici.saat(index).slice(0, 2) : ""
            font.pixelSize: Yazi.caption2
            color: Renk.ikincil
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
    }
    Repeater {
        model: 7 * 25
        Loader {
            required property int index
            readonly property int gun: Math.floor(index / 25)
            readonly property int saat: index % 25 - 1
            sourceComponent: saat < 0 ? gunAdi : hucre
            Layout.fillWidth: saat >= 0
            Layout.preferredWidth: saat < 0 ? 30 : 1
            Layout.preferredHeight: 24
        }
    }
    Component {
        id: gunAdi
        Text {
            text: kok.tarayici.gunler[parent.gun] ?? ""
            font.pixelSize: Yazi.caption
            color: Renk.ikincil
            verticalAlignment: Text.AlignVCenter
        }
    }
    Component {
        id: hucre
        Rectangle {
            readonly property int gun: parent.gun
            readonly property int saat: parent.saat
            readonly property real deger: (kok.harita[gun] ?? [])[saat] ?? 0
            radius: 3
            color: Renk.palet.highlight
            opacity: deger === 0 ? 0.05 : deger * 0.88 / kok.enBuyuk + 0.12
            HoverHandler { id: uzerinde }
            ToolTip.visible: uzerinde.hovered
            ToolTip.delay: 300
            ToolTip.text: kok.tarayici.uzunGunler[gun] + " " + kok.tarayici.saat(saat) + " · "
                          + kok.tarayici.sayi(deger) + " mesaj"
        }
    }
}
