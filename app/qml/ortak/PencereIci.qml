// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick

// Reaching into Qt Quick's own dialogs where they fall short: their parts are
// no API, but they carry names (objectName) and texts to find them by.
QtObject {
    // The first item under `oge`, itself included, for which `kosul` holds.
    function ara(oge, kosul) {
        if (!oge) return null
        if (kosul(oge)) return oge
        for (let i = 0; i < oge.children.length; ++i) {
            const bulunan = ara(oge.children[i], kosul)
            if (bulunan) return bulunan
        }
        return null
    }
    // The same in the window a dialog is shown in, where its popup lives.
    function dialogda(dialog, kosul) {
        return ara(dialog.parentWindow ? dialog.parentWindow.contentItem : null, kosul)
    }
}
