// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick

// Radii, spacing and control sizes of every view, in points (one point is one pixel).
QtObject {
    // Corner radii: cards, tiles, rows and buttons, the smallest marks.
    readonly property int kartYaricap: 14
    readonly property int kutuYaricap: 10
    readonly property int listeYaricap: 12
    readonly property int dugmeYaricap: 6
    readonly property int satirYaricap: 6
    readonly property int hucreYaricap: 3

    // Insets and gaps.
    readonly property int sayfaKenari: 24
    readonly property int kartKenari: 16
    readonly property int sayfaAraligi: 20
    readonly property int kartAraligi: 16

    // Controls.
    readonly property int dugmeYuksekligi: 28
    readonly property int secimYuksekligi: 26
    readonly property int ipucuGecikmesi: 500
}
