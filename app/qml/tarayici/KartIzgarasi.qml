// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick

// The card grid: as many columns of at least 340 points as the width allows,
// 16 points apart, cells aligned to the top.
Flow {
    readonly property int sutunSayisi: Math.max(1, Math.floor((width + spacing) / (340 + spacing)))
    // Children bind their width to this.
    readonly property real hucreGenisligi: (width - (sutunSayisi - 1) * spacing) / sutunSayisi
    spacing: 16
}
