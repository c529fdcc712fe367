// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick

// What a Loader does with `sourceComponent`, for the components of bound
// documents, of which Qt 6.4's Loader makes none: one item of `bilesen`,
// made anew when it changes and sized to this one. A focus scope, as a
// Loader is, so the keys reach its content.
FocusScope {
    id: kok
    property Component bilesen: null
    readonly property Item item: ic.oge

    implicitWidth: item ? item.implicitWidth : 0
    implicitHeight: item ? item.implicitHeight : 0
    onBilesenChanged: yenile()
    Component.onCompleted: yenile()

    function yenile() {
        if (ic.bilesen === bilesen && (ic.oge || !bilesen)) return
        ic.bilesen = bilesen
        const eski = ic.oge
        ic.oge = null
        if (eski) {
            eski.visible = false
            eski.parent = null
            eski.destroy()
        }
        if (!bilesen) return
        const yeni = bilesen.createObject(kok, { focus: true })
        if (!yeni) return  // the component's own error is already reported
        yeni.width = Qt.binding(() => kok.width)
        yeni.height = Qt.binding(() => kok.height)
        ic.oge = yeni
    }

    QtObject {
        id: ic
        property Item oge: null
        property Component bilesen: null  // the one oge was made of
    }
}
