// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlivo

// A page header: large title and a secondary subtitle.
ColumnLayout {
    property string baslik
    property string alt
    spacing: 4
    Text {
        text: parent.baslik
        font.pixelSize: Yazi.largeTitle
        font.bold: true
        color: Renk.metin
        Layout.fillWidth: true
        elide: Text.ElideRight
    }
    Text {
        text: parent.alt
        color: Renk.ikincil
        font.pixelSize: Yazi.body
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
}
