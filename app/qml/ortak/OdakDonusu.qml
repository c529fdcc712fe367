// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// Declared in a popup with the popup as `target`: when it closes, the focus
// goes back to the item that held it as the popup opened; Qt would leave it
// on the window, and Tab would start again from the top.
Connections {
    property Item onceki: null
    function onAboutToShow() { onceki = (target as Popup).parent.Window.activeFocusItem }
    function onClosed() { if (onceki) onceki.forceActiveFocus() }
}
