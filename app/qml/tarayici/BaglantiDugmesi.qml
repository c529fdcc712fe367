// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orlivo

// A borderless text button, link-style (accent-coloured) unless told otherwise.
AbstractButton {
    id: kok
    property string metin
    property int boyut: Yazi.callout
    property color renk: Renk.palet.highlight
    OdakHalkasi { yaricap: Olcu.satirYaricap }
    hoverEnabled: true
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    Accessible.name: metin
    contentItem: Text {
        text: kok.metin
        font.pixelSize: kok.boyut
        font.underline: kok.hovered
        color: kok.renk
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
