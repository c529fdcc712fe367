// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orlivo

// A bordered push button; `belirgin` fills it with the accent colour for the
// one action a screen leads to.
Button {
    id: dugme
    property bool belirgin: false

    padding: 6
    leftPadding: 14
    rightPadding: 14
    hoverEnabled: true
    font.pixelSize: Yazi.body
    Accessible.name: text

    contentItem: Text {
        text: dugme.text
        font: dugme.font
        color: dugme.belirgin ? "white" : Renk.metin
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        opacity: dugme.enabled ? 1 : 0.5
    }
    background: Rectangle {
        implicitHeight: Olcu.dugmeYuksekligi
        implicitWidth: 64
        radius: Olcu.dugmeYaricap
        color: dugme.belirgin ? (dugme.down ? Qt.darker(Renk.mavi, 1.2)
                                            : dugme.hovered ? Qt.lighter(Renk.mavi, 1.08) : Renk.mavi)
                              : dugme.down ? Qt.rgba(Renk.metin.r, Renk.metin.g, Renk.metin.b, 0.14)
                                           : dugme.hovered ? Renk.uzerinde : Renk.palet.window
        border.color: dugme.belirgin ? "transparent" : Renk.ayirici
        border.width: 1
        opacity: dugme.enabled ? 1 : 0.4
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    OdakHalkasi {}
}
