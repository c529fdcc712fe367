// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlivo

// The heat map's counts as a table, an hour per row and a weekday per column,
// with the totals of each: for reading exact values and for screen readers.
GridLayout {
    id: kok
    required property Tarayici tarayici
    property isiHaritasi harita

    columns: 9
    rowSpacing: 0
    columnSpacing: 0
    Accessible.role: Accessible.Table
    Accessible.name: "Saatlere ve günlere göre mesaj sayıları"

    Repeater {
        model: ["Saat", ...kok.tarayici.gunler, "Toplam"]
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
                                        : sutun === 8 ? kok.harita.saatToplami(saat)
                                        : kok.harita.hucre(sutun - 1, saat)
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
                 : kok.tarayici.sayi(index === 8 ? kok.harita.toplam : kok.harita.gunToplami(index - 1))
            baslik: true
        }
    }

    component Hucre: Rectangle {
        id: hucre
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
            text: hucre.metin
            font.pixelSize: Yazi.callout
            font.weight: hucre.baslik ? Font.DemiBold : Font.Normal
            color: hucre.baslik ? Renk.ikincil : Renk.metin
        }
    }
}
