// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import Orlivo

// The rounded ground of cards, boxes and tiles: the window background one
// level down.
Rectangle {
    radius: Olcu.kartYaricap
    color: Renk.zemin
}
