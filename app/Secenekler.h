// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// orlivo's command line: --tum, --ornek, --klasor DIR, --rehber FILE.vcf, --yil YYYY,
// --kart FILE.png, --oran 4:5|9:16|1:1, --video FILE.mp4, --dil CODE and --help. Options it does not know are
// ignored, so that Qt's own (such as -platform) pass through.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct Secenekler {
    bool yardim = false, tum = false, ornek = false;
    // An option with a value is absent when not given, and empty when given
    // without its value.
    std::optional<QString> klasor;
    std::optional<QString> rehber;  // an address-book export (.vcf)
    std::optional<QString> yilMetni;
    std::optional<QString> kart;
    std::optional<QString> oran;
    std::optional<QString> video;
    std::optional<QString> dil;  // the recap's language code; the system's languages decide when absent

    // The year of --yil, when it is a valid one.
    std::optional<int> yil() const;

    // From the arguments, with or without the program's name in front.
    static Secenekler oku(const QStringList& argumanlar);
    static const char* const yardimMetni;
};
