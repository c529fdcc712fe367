// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlivo

// A row of summary boxes of one height, their values on one line whatever
// the length of their captions.
RowLayout {
    id: kok
    property var kutular: []   // {baslik, deger, ikon, renk}
    spacing: Olcu.kartAraligi
    Repeater {
        model: kok.kutular
        OzetKutusu {
            required property var modelData
            baslik: modelData.baslik
            deger: modelData.deger
            ikon: modelData.ikon
            renk: modelData.renk
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
        }
    }
}
