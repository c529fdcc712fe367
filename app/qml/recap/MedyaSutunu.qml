// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlivo

// One side of the media page: its title over the five kinds' counts, each
// with a bar measured against the largest count of both sides.
ColumnLayout {
    id: sutun
    property recapSutunu sutun
    property real ilerleme: 1   // 0..1: how far the bars have grown

    spacing: 8

    Text {
        horizontalAlignment: Text.AlignLeft
        text: sutun.sutun.baslik
        color: RecapTema.metin
        font.pixelSize: Yazi.headline
        font.weight: Font.DemiBold
    }
    Repeater {
        model: sutun.sutun.satirlar
        ColumnLayout {
            id: medyaSatiri
            required property recapSatiri modelData
            Layout.fillWidth: true
            spacing: 1
            Text {
                horizontalAlignment: Text.AlignLeft
                text: medyaSatiri.modelData.deger
                color: RecapTema.metin
                font.pixelSize: 24
                font.weight: Font.ExtraBold
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: 5
                Rectangle {
                    anchors.left: parent.left
                    height: parent.height
                    width: Math.max(height, parent.width * medyaSatiri.modelData.pay * sutun.ilerleme)
                    radius: height / 2
                    color: RecapTema.metin
                    opacity: medyaSatiri.modelData.pay > 0 ? 0.9 : 0.3
                }
            }
            RecapMetni {
                metin: medyaSatiri.modelData.ad
                ikon: medyaSatiri.modelData.ikon
                boyut: Yazi.caption
                opaklik: 0.85
                spacing: 4
            }
        }
    }
}
