// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import Orlivo

// A prominent button: white text on the accent colour.
Dugme {
    belirgin: true
    padding: 8
}
