// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts

// A column filling its parent inside an inset of `kenar` (or its own top and
// bottom insets); when its content is taller than that (long texts, tall
// scripts), it is scaled down from the top to fit instead of running off the card.
ColumnLayout {
    id: sutun
    property real kenar: 0
    property real ustKenar: kenar
    property real altKenar: kenar
    readonly property real alan: parent.height - ustKenar - altKenar
    readonly property real olcek: Math.min(1, alan / Math.max(1, implicitHeight))

    x: kenar
    y: ustKenar
    width: parent.width - 2 * kenar
    height: Math.max(alan, implicitHeight)
    transform: Scale {
        origin.x: sutun.LayoutMirroring.enabled ? sutun.width : 0
        xScale: sutun.olcek
        yScale: sutun.olcek
    }
}
