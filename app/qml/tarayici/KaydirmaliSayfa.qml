// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// A vertically scrolling page: a column inset 24 on every side, the bottom
// included, with a scroll bar only when there is something to scroll.
ScrollView {
    id: kok
    default property alias icerik: sutun.data
    property alias aralik: sutun.spacing
    property alias icerikGorunur: sutun.visible

    contentWidth: availableWidth
    contentHeight: sutun.implicitHeight + 2 * Olcu.sayfaKenari
    ScrollBar.vertical.policy: ScrollBar.AsNeeded

    ColumnLayout {
        id: sutun
        x: Olcu.sayfaKenari
        y: Olcu.sayfaKenari
        width: kok.availableWidth - 2 * Olcu.sayfaKenari
        spacing: Olcu.sayfaAraligi
    }
}
