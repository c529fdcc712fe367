// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlivo

// The legend of the heat map: an empty cell, then the scale from one message
// to the largest count.
RowLayout {
    id: kok
    required property Tarayici tarayici
    property real enBuyuk: 1
    spacing: 6

    Rectangle {
        implicitWidth: 14
        implicitHeight: 14
        radius: Olcu.hucreYaricap
        color: Renk.uzerinde
        border.color: Renk.ayirici
    }
    Text { text: "0"; font.pixelSize: Yazi.caption; color: Renk.ikincil; Layout.rightMargin: 8 }
    Text { text: "1"; font.pixelSize: Yazi.caption; color: Renk.ikincil }
    Row {
        Repeater {
            model: 24
            Rectangle {
                required property int index
                width: 7
                height: 14
                color: Renk.isi(0.12 + 0.88 * index / 23)
            }
        }
    }
    Text {
        objectName: "olcekUst"
        text: kok.tarayici.sayi(kok.enBuyuk) + " mesaj"
        font.pixelSize: Yazi.caption
        color: Renk.ikincil
    }
}
