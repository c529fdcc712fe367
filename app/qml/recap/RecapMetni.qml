// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlivo

// One text of a story page, optionally led by a symbol, in the recap's text colour.
// kucul < 1 lets the text shrink to that fraction of its size to fit.
RowLayout {
    id: metin
    property string metin: ""
    property string ikon: ""
    property real boyut: Yazi.body
    property int agirlik: Font.Normal
    property real opaklik: 1
    property real kucul: 1
    property int satir: 0           // at most this many lines, 0 = any
    property bool kaydir: satir !== 1 // wrap long lines, else shrink them (see kucul)
    property real satirYaklastir: 0 // pull lines this much closer
    property color renk: RecapTema.metin

    spacing: 6
    opacity: opaklik

    Ikon {
        visible: metin.ikon !== ""
        ad: metin.ikon
        boyut: metin.boyut
        renk: metin.renk
        Layout.alignment: yazi.lineCount > 1 ? Qt.AlignTop : Qt.AlignVCenter
    }
    Text {
        id: yazi
        // set explicitly so that right-to-left layouts mirror it
        horizontalAlignment: Text.AlignLeft
        objectName: "yazi"
        Layout.fillWidth: true
        // A shrunk text reports the height of its unshrunk, wrapped lines;
        // the lines actually drawn are what the page lays out.
        Layout.preferredHeight: metin.kucul < 1 ? contentHeight : -1
        text: metin.metin
        color: metin.renk
        font.pixelSize: metin.boyut
        font.weight: metin.agirlik
        wrapMode: metin.kaydir ? Text.Wrap : Text.NoWrap
        maximumLineCount: metin.satir > 0 ? metin.satir : 1000
        elide: metin.satir > 0 ? Text.ElideRight : Text.ElideNone
        fontSizeMode: metin.kucul < 1 ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: Math.max(1, Math.round(metin.boyut * metin.kucul))
        lineHeightMode: metin.satirYaklastir > 0 ? Text.FixedHeight : Text.ProportionalHeight
        lineHeight: metin.satirYaklastir > 0 ? yaziOlcu.lineSpacing - metin.satirYaklastir : 1
        FontMetrics { id: yaziOlcu; font: yazi.font }
    }
}
