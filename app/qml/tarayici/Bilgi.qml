// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlivo

// A figure tile: a value over its caption, at the top so tiles of one row
// keep their values on one line.
KartZemini {
    id: kok
    property string baslik
    property string deger

    radius: Olcu.kutuYaricap
    implicitHeight: sutun.implicitHeight + 24
    implicitWidth: sutun.implicitWidth + 24

    ColumnLayout {
        id: sutun
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        spacing: 2
        Text {
            text: kok.deger
            font.pixelSize: Yazi.title3
            font.weight: Font.DemiBold
            color: Renk.metin
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Text {
            text: kok.baslik
            font.pixelSize: Yazi.caption
            color: Renk.ikincil
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }
}
