// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import Orlivo

// A number that counts up from 0 to `hedef` as its page appears
// (`ilerleme` 0..1), ending on its own text.
RecapMetni {
    id: sayac
    property real hedef: 0
    property real ilerleme: 1
    property string son            // the final text; the count's own when empty
    // Writes the count in the chosen language.
    required property HikayeModeli modeli
    readonly property real deger: hedef * ilerleme

    metin: ilerleme >= 1 && son !== "" ? son : modeli.tamsayi(Math.round(deger))
}
