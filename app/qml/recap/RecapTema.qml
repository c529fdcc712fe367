// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick
import Orlivo

// The recap's colours, one place for the whole story: white text and
// drawings on the pages' gradients, dark panels for what floats over them.
QtObject {
    // Text, symbols and figures on a page; a main button's ground.
    readonly property color metin: "white"
    // Text on a white ground.
    readonly property color koyuMetin: "black"
    // Behind the story, the loading screen and the error screen.
    readonly property color pencere: Qt.rgba(0.06, 0.05, 0.10, 1)
    // Tooltips, dialogs and lists over the story, and their edge.
    readonly property color panel: Qt.rgba(0.12, 0.10, 0.19, 1)
    readonly property color panelKenari: saydam(0.15)
    // The short message over the card page.
    readonly property color ileti: Qt.rgba(0.08, 0.06, 0.14, 0.92)
    readonly property color hata: Renk.kirmizi
    // A switch that is on; the share button once the card is copied.
    readonly property color acik: Renk.yesil
    readonly property color kopyalandi: Qt.rgba(0.2, 0.75, 0.4, 0.55)
    // The summary card's own gradient and its avatar's letters.
    readonly property color kartBas: Qt.rgba(0.36, 0.16, 0.85, 1)
    readonly property color kartSon: Qt.rgba(0.93, 0.29, 0.60, 1)
    readonly property color kartRozeti: Qt.rgba(0.55, 0.2, 0.75, 1)
    // The rim of the gauge's marker, and the card's shadow.
    readonly property color isaretKenari: Qt.rgba(0, 0, 0, 0.18)
    readonly property color golge: "black"

    // The text colour at an opacity: tracks, grounds of plain buttons, dim lines.
    function saydam(opaklik: real): color { return Qt.rgba(1, 1, 1, opaklik) }
}
