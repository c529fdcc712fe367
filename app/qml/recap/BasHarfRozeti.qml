// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import Orlivo

// A person's avatar: their letters on a white disc in the page's colour, or
// a person symbol for someone the data cannot name.
Rectangle {
    id: rozet
    property string harfler
    property color renk: RecapTema.koyuMetin

    implicitWidth: 40
    implicitHeight: implicitWidth
    radius: width / 2
    color: RecapTema.metin

    Text {
        anchors.fill: parent
        anchors.margins: rozet.width * 0.14
        visible: rozet.harfler !== ""
        text: rozet.harfler
        color: rozet.renk
        font.pixelSize: rozet.width * 0.42
        font.weight: Font.Black
        fontSizeMode: Text.Fit
        minimumPixelSize: 6
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Ikon {
        anchors.centerIn: parent
        visible: rozet.harfler === ""
        ad: "person.crop.circle"
        boyut: rozet.width * 0.8
        renk: rozet.renk
    }
}
