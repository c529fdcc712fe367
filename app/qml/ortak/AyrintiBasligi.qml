// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlivo

// The header of a detail sheet: "‹ Geri" while there is a page to go back to,
// and "Kapat", which closes the whole sheet.
Rectangle {
    id: kok
    property bool geriVar: false
    signal geri()
    signal kapat()

    color: Renk.palet.window
    implicitHeight: satir.implicitHeight + 20
    radius: Olcu.kutuYaricap

    RowLayout {
        id: satir
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 8
        Dugme {
            objectName: "geri"
            visible: kok.geriVar
            text: "‹ Geri"
            Accessible.name: "Geri"
            onClicked: kok.geri()
        }
        Item { Layout.fillWidth: true }
        Dugme {
            objectName: "kapat"
            text: "Kapat"
            onClicked: kok.kapat()
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Renk.ayirici
    }
}
