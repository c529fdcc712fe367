// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// One row of a ranked list: rank, name and value on one baseline, and an
// optional bar under the name. Only a row that opens something (enabled)
// lights up under the pointer.
AbstractButton {
    id: kok
    property siraSatiri satir
    property bool cubuk: true   // the bar of satir.oran under the name
    property color renk: Renk.mavi
    readonly property bool uzerinde: hovered && enabled
    OdakHalkasi { yaricap: Olcu.satirYaricap }

    hoverEnabled: true
    leftPadding: 6
    rightPadding: 6
    topPadding: 5
    bottomPadding: 5
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.name: satir.ad + " " + satir.etiket

    background: Rectangle {
        radius: Olcu.satirYaricap
        color: kok.uzerinde ? Renk.uzerinde : "transparent"
    }

    contentItem: ColumnLayout {
        spacing: 4
        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            Text {
                text: kok.satir.sira
                font.pixelSize: Yazi.callout
                color: Renk.ikincil
                horizontalAlignment: Text.AlignRight
                Layout.preferredWidth: 24
                Layout.alignment: Qt.AlignBaseline
            }
            Text {
                text: kok.satir.ad
                font.pixelSize: Yazi.body
                color: Renk.metin
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBaseline
            }
            Text {
                text: kok.satir.etiket
                font.pixelSize: Yazi.callout
                color: Renk.ikincil
                Layout.leftMargin: 8
                Layout.alignment: Qt.AlignBaseline
            }
        }
        Item {
            visible: kok.cubuk
            implicitHeight: 4
            Layout.fillWidth: true
            Layout.leftMargin: 24 + 10
            Rectangle {
                height: 4
                radius: 2
                width: Math.max(kok.satir.oran * parent.width, 3)
                color: Qt.rgba(kok.renk.r, kok.renk.g, kok.renk.b, 0.55)
            }
        }
    }
    HoverHandler { cursorShape: kok.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
}
