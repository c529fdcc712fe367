// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick

// Moving the keyboard focus along the focus chain, for the roots that hold
// the focus themselves (the recap's story, the browser) and would otherwise
// swallow Tab and Shift+Tab. The chain follows the item tree, which mirrored
// layouts keep: in right-to-left text it runs right to left.
QtObject {
    function gec(oge, ileri) {
        const sonraki = oge.nextItemInFocusChain(ileri)
        if (sonraki && sonraki !== oge) sonraki.forceActiveFocus(ileri ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }
    // Enter on a focused button does what space does; true when it did.
    function enter(oge, olay) {
        if (olay.key !== Qt.Key_Return && olay.key !== Qt.Key_Enter) return false
        const dugme = oge.Window.activeFocusItem
        if (!dugme || dugme.clicked === undefined || dugme.pressed === undefined) return false
        if (dugme.checkable) {
            dugme.toggle()
            dugme.toggled()
        }
        dugme.clicked()
        return true
    }
    // Tab or Shift+Tab of a key event, handled; false for any other key.
    function sekme(oge, olay) {
        if (olay.key !== Qt.Key_Tab && olay.key !== Qt.Key_Backtab) return false
        gec(oge, olay.key === Qt.Key_Tab && !(olay.modifiers & Qt.ShiftModifier))
        return true
    }
}
