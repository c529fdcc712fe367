// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orlivo

// The ring around the control that has the keyboard focus. Placed inside the
// control; shown only for focus that came from the keyboard.
Rectangle {
    property Control hedef: parent as Control
    property real yaricap: Olcu.dugmeYaricap

    anchors.fill: hedef
    anchors.margins: -3
    radius: yaricap + 3
    color: "transparent"
    border.width: 2
    border.color: Renk.mavi
    visible: hedef && hedef.visualFocus === true
    z: 10
}
