// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick

// The icon of a read error, the same on the recap's and the browser's error
// screens: a lock only where access is what stands in the way.
Ikon {
    property string tur    // Uygulama.hataTuru
    property string neden  // Uygulama.hataNedeni

    ad: tur === "bulunamadi" || tur === "yedekteYok" ? "questionmark.folder"
      : (tur === "erisimYok" && neden === "izin") || tur === "sifreliYedek" ? "lock"
      : "exclamationmark.triangle"
}
