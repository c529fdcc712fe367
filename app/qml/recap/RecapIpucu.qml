// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import Orlivo

// The kit's tooltip in the recap's dark colours.
Ipucu {
    zeminRengi: RecapTema.panel
    yaziRengi: RecapTema.metin
}
