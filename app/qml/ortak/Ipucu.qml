// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orlivo

// A tooltip in the window's own colours, light or dark. Declared inside the
// item it explains; `gosterilsin` is usually that item's hover state.
ToolTip {
    id: ipucu
    property bool gosterilsin: false
    // The recap's dark ground sets its own colours.
    property color zeminRengi: Renk.ipucuZemini
    property color yaziRengi: Renk.metin

    visible: gosterilsin && text.length > 0
    delay: Olcu.ipucuGecikmesi
    padding: 6
    leftPadding: 9
    rightPadding: 9
    font.pixelSize: Yazi.callout

    contentItem: Text {
        text: ipucu.text
        font: ipucu.font
        color: ipucu.yaziRengi
        wrapMode: Text.Wrap
    }
    background: Rectangle {
        radius: Olcu.dugmeYaricap
        color: ipucu.zeminRengi
        border.color: Renk.ayirici
    }
}
