import QtQuick
import QtQuick.Layouts
import Orlivo

// The heat map's counts as a table, an hour per row and a weekday per column,
// with the totals of each: for reading exact values and for screen readers.
GridLayout {
    id: kok
    required property Tarayici tarayici
    property var harita: []   // 7 rows (Monday first) of 24 counts
    readonly property var gunToplami: harita.map(g => g.reduce((a, b) => a + b, 0))

    function saatToplami(s) { return harita.reduce((a, g) => a + (g[s] ?? 0), 0) }

    columns: 9
    rowSpacing: 0
    columnSpacing: 0
    Accessible.role: Accessible.Table
    Accessible.name: "Saatlere ve günlere göre mesaj sayıları"

    Repeater {
        model: ["Saat"].concat(kok.tarayici.gunler).concat(["Toplam"])
        Hucre { required property string modelData; metin: modelData; baslik: true }
    }
    Repeater {
        model: 24 * 9
        Hucre {
            required property int index
            readonly property int saat: Math.floor(index / 9)
            readonly property int sutun: index % 9
            objectName: "hucre_" + saat + "_" + sutun
            readonly property real deger: sutun === 0 ? 0
                                        : sutun === 8 ? kok.saatToplami(saat)
                                        : (kok.harita[sutun - 1] ?? [])[saat] ?? 0
            metin: sutun === 0 ? kok.tarayici.saat(saat) : kok.tarayici.sayi(deger)
            baslik: sutun === 0 || sutun === 8
            cizgili: saat % 2 === 1
            Accessible.name: sutun === 0 ? metin
                           : (sutun === 8 ? "Toplam" : kok.tarayici.uzunGunler[sutun - 1]) + " "
                             + kok.tarayici.saat(saat) + ": " + metin + " mesaj"
        }
    }
    Repeater {
        model: 9
        Hucre {
            required property int index
            objectName: "toplam_" + index
            metin: index === 0 ? "Toplam"
                 : kok.tarayici.sayi(index === 8 ? kok.gunToplami.reduce((a, b) => a + b, 0)
                                                 : kok.gunToplami[index - 1] ?? 0)
            baslik: true
        }
    }

    component Hucre: Rectangle {
        property string metin
        property bool baslik: false
        property bool cizgili: false
        color: cizgili ? Renk.zemin : "transparent"
        implicitHeight: yazi.implicitHeight + 6
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Accessible.role: Accessible.Cell
        Accessible.name: metin
        Text {
            id: yazi
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            text: parent.metin
            font.pixelSize: Yazi.callout
            font.weight: parent.baslik ? Font.DemiBold : Font.Normal
            color: parent.baslik ? Renk.ikincil : Renk.metin
        }
    }
}
