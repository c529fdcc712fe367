// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlivo

// What an empty list or page says instead of a blank area: what is missing,
// why, and when there is one, the way out.
ColumnLayout {
    id: kok
    property string ikon: "tray"
    property string baslik
    property string aciklama
    property string eylem          // button text; none without
    signal eylemSecildi()

    spacing: 6

    Ikon {
        ad: kok.ikon
        renk: Renk.ucuncul
        boyut: 28
        Layout.alignment: Qt.AlignHCenter
    }
    Text {
        objectName: "bosBaslik"
        text: kok.baslik
        font.pixelSize: Yazi.headline
        font.weight: Font.DemiBold
        color: Renk.ikincil
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Text {
        visible: text.length > 0
        text: kok.aciklama
        font.pixelSize: Yazi.body
        color: Renk.ikincil
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Dugme {
        objectName: "bosEylem"
        visible: kok.eylem.length > 0
        text: kok.eylem
        onClicked: kok.eylemSecildi()
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 4
    }
}
