// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlivo

// A rounded card holding a column of content, inset on every side.
KartZemini {
    id: kok
    default property alias icerik: sutun.data
    property alias aralik: sutun.spacing
    implicitHeight: sutun.implicitHeight + 2 * Olcu.kartKenari
    implicitWidth: sutun.implicitWidth + 2 * Olcu.kartKenari
    ColumnLayout {
        id: sutun
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Olcu.kartKenari }
        spacing: 12
    }
}
