// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// Weekday-by-hour grid on the heat-map scale; the exact count of a cell shows
// under the pointer.
GridLayout {
    id: kok
    required property Tarayici tarayici
    property isiHaritasi harita
    property Hucre uzerindeki: null   // the cell under the pointer

    // Empty cells stay on the card's ground; the rest start at 0.12 of the
    // scale, so the smallest count still shows.
    function renk(v) { return v === 0 ? Renk.uzerinde : Renk.isi(v * 0.88 / harita.enBuyuk + 0.12) }
    function metin(gun, saat, v) {
        return tarayici.uzunGunler[gun] + " " + tarayici.saat(saat) + " · " + tarayici.sayi(v) + " mesaj"
    }

    columns: 25
    rowSpacing: 3
    columnSpacing: 3
    Accessible.role: Accessible.Graphic
    Accessible.name: "Haftanın günleri ve saatlere göre mesaj ısı haritası; tablo görünümü tam sayıları okur."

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
        // The first column names the day, the others are its hours.
        Item {
            id: yer
            required property int index
            readonly property int gun: Math.floor(index / 25)
            readonly property int saat: index % 25 - 1
            Layout.fillWidth: saat >= 0
            Layout.preferredWidth: saat < 0 ? 30 : 1
            Layout.preferredHeight: 24

            Text {
                visible: yer.saat < 0
                anchors.fill: parent
                text: kok.tarayici.gunler[yer.gun] ?? ""
                font.pixelSize: Yazi.caption
                color: Renk.ikincil
                verticalAlignment: Text.AlignVCenter
            }
            Hucre {
                visible: yer.saat >= 0
                anchors.fill: parent
                gun: yer.gun
                saat: yer.saat
            }
        }
    }
    component Hucre: Rectangle {
        id: h
        required property int gun
        required property int saat
        objectName: "hucre"
        readonly property real deger: kok.harita.hucre(gun, saat)
        radius: Olcu.hucreYaricap
        color: kok.renk(deger)
        border.width: kok.uzerindeki === h ? 2 : 0
        border.color: Renk.metin
        HoverHandler {
            onHoveredChanged: {
                if (hovered) kok.uzerindeki = h
                else if (kok.uzerindeki === h) kok.uzerindeki = null
            }
        }
    }
    // One tooltip for the whole grid, over the cell under the pointer: its
    // text is made for that cell only, not for all 168.
    Ipucu {
        objectName: "hucreIpucu"
        gosterilsin: kok.uzerindeki !== null
        delay: 150
        text: kok.uzerindeki ? kok.metin(kok.uzerindeki.gun, kok.uzerindeki.saat, kok.uzerindeki.deger) : ""
        x: kok.uzerindeki ? kok.uzerindeki.parent.x + (kok.uzerindeki.width - width) / 2 : 0
        y: kok.uzerindeki ? kok.uzerindeki.parent.y - height - 6 : 0
    }
}
