// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/rapor/Hesap.h"

#include "core/Takvim.h"

namespace rapor {

namespace {

// Turns the command-line settings into a request and runs it while the base class is being
// constructed. The source has to be found first, because it helps decide the "now" from which both
// the start of the period and the default year are derived. The same "now" then goes into the
// computation itself, so all parts agree on it.
orlivo::HazirlikIstegi istek(const Ayarlar& a, double simdi, std::string anahtar) {
    orlivo::HazirlikIstegi i{.analiz = !a.hikaye,
                             .baslangic = orlivo::donem::baslangic(a.donem, simdi),
                             .tumZamanlar = a.json,
                             .arama = a.json,
                             .anahtar = std::move(anahtar),
                             .ben = a.ben,
                             .rehber = a.rehber.value_or("")};
    // Other outputs get no year; one given in the settings wins over the one derived from `simdi`.
    if (a.json || a.hikaye) i.yil = a.yil.value_or(orlivo::YilOzeti::ozetYili(simdi, orlivo::Takvim::gregoryen()));
    return i;
}

orlivo::Hazirlik hazirla(const std::string& klasor, const Ayarlar& a, double suAn, std::string anahtar) {
    const orlivo::Kaynak kaynak = orlivo::whatsAppOkuyucu::kaynakBul(klasor);
    const double simdi = orlivo::kaynakSimdisi(kaynak, a.simdi, suAn);
    return orlivo::hazirla(kaynak, istek(a, simdi, std::move(anahtar)), simdi);
}

}  // namespace

Hesap::Hesap(const std::string& klasor, const Ayarlar& a, double suAn, std::string anahtar)
    : Hazirlik(hazirla(klasor, a, suAn, std::move(anahtar))), donem(a.donem) {}

}  // namespace rapor
