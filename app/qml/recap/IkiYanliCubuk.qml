// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlivo

// Who starts: one bar shared between me (leading, white) and the others,
// each side under its symbol and percentage.
ColumnLayout {
    id: cubuk
    property resimVerisi resim  // etiketler: [mine, theirs]
    property real ilerleme: 1   // 0..1: how far my side has grown

    spacing: 8

    Rectangle {
        id: yol
        Layout.fillWidth: true
        implicitHeight: 22
        radius: height / 2
        color: RecapTema.saydam(0.25)
        Rectangle {
            objectName: "benimPayim"
            anchors.left: parent.left
            height: parent.height
            width: Math.max(height, parent.width * Math.max(0, Math.min(1, cubuk.resim.pay)) * cubuk.ilerleme)
            radius: height / 2
            color: RecapTema.metin
        }
    }
    RowLayout {
        Layout.fillWidth: true
        RecapMetni {
            Layout.fillWidth: false
            ikon: "arrow.up.message.fill"
            metin: cubuk.resim.etiketler[0] ?? ""
            boyut: Yazi.title3
            agirlik: Font.Bold
        }
        Item { Layout.fillWidth: true }
        RecapMetni {
            Layout.fillWidth: false
            ikon: "arrow.down.message"
            metin: cubuk.resim.etiketler[1] ?? ""
            boyut: Yazi.title3
            agirlik: Font.Bold
            opaklik: 0.8
        }
    }
}
