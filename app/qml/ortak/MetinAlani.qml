// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orlivo

// A one-line text field in the window's colours, its border in the accent
// colour while it has the focus.
TextField {
    id: alan
    font.pixelSize: Yazi.body
    color: Renk.metin
    placeholderTextColor: Renk.ucuncul
    selectionColor: Renk.vurgu
    selectedTextColor: "white"
    selectByMouse: true
    padding: 6
    leftPadding: 8
    rightPadding: 8
    Accessible.name: placeholderText

    background: Rectangle {
        implicitHeight: Olcu.dugmeYuksekligi
        implicitWidth: 160
        radius: Olcu.dugmeYaricap
        color: Renk.koyu ? Qt.rgba(1, 1, 1, 0.06) : "white"
        border.color: alan.activeFocus ? Renk.vurgu : Renk.ayirici
        border.width: alan.activeFocus ? 2 : 1
    }
}
