// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// A collapsible member entry: the member, and when opened their other groups.
ColumnLayout {
    id: kok
    required property kisiSatiri modelData
    property bool acik: false

    spacing: 3

    Item { implicitHeight: 3 }
    RowLayout {
        spacing: 6
        Layout.fillWidth: true
        AbstractButton {
            objectName: "ac"
            OdakHalkasi { yaricap: Olcu.satirYaricap }
            implicitWidth: implicitContentWidth
            implicitHeight: implicitContentHeight
            Accessible.name: kok.acik ? "Kapat" : "Aç"
            contentItem: Ikon {
                ad: "chevron.right"
                rotation: kok.acik ? 90 : 0
                renk: Renk.ikincil
                boyut: Yazi.body
            }
            onClicked: kok.acik = !kok.acik
        }
        BaglantiDugmesi {
            objectName: "uye"
            metin: kok.modelData.ad
            boyut: Yazi.body
            renk: Renk.metin
            onClicked: Ortam.uygulama.secim = kok.modelData.hedef
        }
        Item { Layout.fillWidth: true }
        Text {
            text: kok.modelData.grupMetni
            font.pixelSize: Yazi.callout
            color: Renk.ikincil
        }
    }
    ColumnLayout {
        visible: kok.acik
        spacing: 3
        Layout.leftMargin: 8 + 20
        Repeater {
            model: kok.acik ? kok.modelData.gruplar : []
            BaglantiDugmesi {
                id: grup
                required property grupSatiri modelData
                metin: modelData.ad
                onClicked: Ortam.uygulama.secim = grup.modelData.hedef
            }
        }
    }
    Item { implicitHeight: 3 }
}
