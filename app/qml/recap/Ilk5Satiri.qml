// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlivo

// A row of the top-five page: the rank and the person's avatar, then the
// name over its count and a bar in proportion to the first.
RowLayout {
    id: satir
    property recapSatiri veri
    property real ilerleme: 1   // 0..1: how far the bar has grown
    property color renk: RecapTema.koyuMetin

    spacing: 12

    Text {
        horizontalAlignment: Text.AlignLeft
        Layout.preferredWidth: 30
        Layout.alignment: Qt.AlignVCenter
        text: satir.veri.sira
        color: RecapTema.metin
        font.pixelSize: 30
        font.weight: Font.Black
    }
    BasHarfRozeti {
        Layout.alignment: Qt.AlignVCenter
        implicitWidth: 40
        harfler: satir.veri.basHarf
        renk: satir.renk
    }
    ColumnLayout {
        spacing: 3
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        Text {
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
            text: satir.veri.ad
            color: RecapTema.metin
            font.pixelSize: Yazi.title2
            font.weight: Font.Bold
            elide: Text.ElideRight
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: 6
            Rectangle {
                objectName: "ilk5Cubugu"
                anchors.left: parent.left
                height: parent.height
                width: Math.max(height, parent.width * satir.veri.pay * satir.ilerleme)
                radius: height / 2
                color: RecapTema.metin
                opacity: 0.85
            }
        }
        Text {
            horizontalAlignment: Text.AlignLeft
            text: satir.veri.deger
            color: RecapTema.metin
            opacity: 0.8
            font.pixelSize: Yazi.callout
        }
    }
}
