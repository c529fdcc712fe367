// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import Orlivo

// The banner over the top edge while the program shows sample data; the
// recap gives it the text in its language.
Rectangle {
    property string metin: "ÖRNEK VERİ · uydurma kişi ve gruplar"
    width: parent ? parent.width : implicitWidth
    implicitWidth: yazi.implicitWidth
    implicitHeight: yazi.implicitHeight + 8
    color: Renk.turuncu

    Text {
        id: yazi
        anchors.centerIn: parent
        // A long sentence wraps within the window.
        width: Math.min(implicitWidth, parent.width - 16)
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: parent.metin
        font.pixelSize: Yazi.caption
        font.bold: true
        color: "white"
    }
}
