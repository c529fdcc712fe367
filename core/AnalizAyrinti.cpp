// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Details of one person or group: period counters plus a few whole-history facts.
#include <algorithm>
#include <map>

#include "core/Analiz.h"
#include "core/Bicim.h"

namespace orlivo {

namespace {

// The whole-history facts of the people in `ayrintilar`, in one pass over the
// chats: the groups the user is still in that they belong to (largest first),
// and their first and last one-to-one message. `tek` names the one person of a
// single record; absent, ayrintilar holds every person.
void gecmisiDoldur(const Veri& v, std::optional<int64_t> tek, std::span<Analiz::KisiAyrinti> ayrintilar,
                   const std::vector<int64_t>& grupToplam) {
    // Finds the record to fill for a person number, or null when that person is not wanted. A
    // single record always sits in slot 0; otherwise the slot is the person number, and the cast
    // makes negative numbers fail the range test.
    const auto kayit = [&](int64_t kisi) -> Analiz::KisiAyrinti* {
        if (tek) return kisi == *tek ? &ayrintilar[0] : nullptr;
        return static_cast<uint64_t>(kisi) < ayrintilar.size() ? &ayrintilar[static_cast<size_t>(kisi)] : nullptr;
    };
    for (size_t c = 0; c < v.sohbetler.size(); ++c) {
        const Sohbet& s = v.sohbetler[c];
        const auto no = static_cast<int64_t>(c);
        if (s.grup) {
            if (s.ayrildim) continue;
            // Chats are visited in ascending order, so a member listed twice in one group is
            // caught by comparing with the last entry alone: members 3, 5, 3 add the group to
            // person 3 once.
            for (const int64_t uye : s.uyeler)
                if (Analiz::KisiAyrinti* a = kayit(uye); a && (a->ortakGruplar.empty() || a->ortakGruplar.back() != no))
                    a->ortakGruplar.push_back(no);
            continue;
        }
        const auto mesajlar = v.mesajlar(c);
        Analiz::KisiAyrinti* a = s.kisi ? kayit(*s.kisi) : nullptr;
        if (!a || mesajlar.empty()) continue;
        // value_or makes the first chat compare with itself, and later chats can only widen the
        // span. Chats covering 100 to 500 and 50 to 300 give a first message of 50 and a last of
        // 500. Taking front and back relies on the slices being time-sorted.
        a->ilkMesaj = std::min(a->ilkMesaj.value_or(mesajlar.front().tarih), mesajlar.front().tarih);
        a->sonMesaj = std::max(a->sonMesaj.value_or(mesajlar.back().tarih), mesajlar.back().tarih);
    }
    // Membership comes from the whole history, but the size used for the order is the group's
    // message count in the period. Groups of equal size keep their chat order.
    for (Analiz::KisiAyrinti& a : ayrintilar)
        std::stable_sort(a.ortakGruplar.begin(), a.ortakGruplar.end(),
                         [&](int64_t x, int64_t y) { return grupToplam[x] > grupToplam[y]; });
}

}  // namespace

// Indexes without a range check, so callers must pass a valid person. The first and last message
// and the shared groups stay empty here until gecmisiDoldur fills them.
Analiz::KisiAyrinti Analiz::sayaclar(size_t k) const {
    KisiAyrinti a;
    a.benden = birebirBenden[k];
    a.ondan = birebirOndan[k];
    a.medyaOndan = medyaOndan[k];
    a.grupMesaji = grupMesajiOndan[k];
    a.benBaslattim = benBaslattim[k];
    a.oBaslatti = oBaslatti[k];
    a.ortancaCevap = ortancaCevap(k);
    return a;
}

Analiz::KisiAyrinti Analiz::kisiAyrinti(size_t k) const {
    if (k >= veri_->kisiler.size()) return {};
    KisiAyrinti a = sayaclar(k);
    gecmisiDoldur(*veri_, static_cast<int64_t>(k), {&a, 1}, grupToplam);
    return a;
}

std::vector<Analiz::KisiAyrinti> Analiz::kisiAyrintilari() const {
    std::vector<KisiAyrinti> hepsi;
    hepsi.reserve(veri_->kisiler.size());
    // One record per person, pushed in person order, because gecmisiDoldur uses the person number
    // as the index.
    for (size_t k = 0; k < veri_->kisiler.size(); ++k) hepsi.push_back(sayaclar(k));
    gecmisiDoldur(*veri_, std::nullopt, hepsi, grupToplam);
    return hepsi;
}

Analiz::GrupAyrinti Analiz::grupAyrinti(size_t g) const {
    GrupAyrinti a;
    const Veri& v = *veri_;
    if (g >= v.sohbetler.size()) return a;
    // The stored counters hold a person's messages summed over all groups, so the split within
    // this one group has to be counted again from its messages.
    std::map<int64_t, int64_t> mesaj, medya;
    int64_t benimMedya = 0;
    for (const Mesaj& m : donemdeki(g)) {
        const bool medyaMi = mesajTuru::medyaMi(m.tur);
        if (m.bendenMi()) {
            benimMedya += medyaMi;
        } else if (static_cast<uint64_t>(m.gonderen) < v.kisiler.size()) {
            ++mesaj[m.gonderen];
            if (medyaMi) ++medya[m.gonderen];
        }
    }
    a.toplam = grupToplam[g];
    a.benden = grupBenden[g];
    a.medya = grupMedya[g];
    a.uyeSayisi = static_cast<int64_t>(v.sohbetler[g].uyeler.size());
    // The last message is taken from the whole history, while the three counts above cover the
    // period.
    if (const auto tum = v.mesajlar(g); !tum.empty()) a.sonMesaj = tum.back().tarih;

    // Rows enter in ascending person number with the user's own row last; siraya keeps that order
    // for rows equal in both value and name key. The keys passed the range check during counting,
    // so they index `kisiler` directly.
    auto sirala = [&](const std::map<int64_t, int64_t>& sayilar, const std::string& birim, int64_t benim) {
        std::vector<SiraSatiri> satirlar;
        auto ekle = [&](int64_t kisi, std::string ad, int64_t sayi) {
            const auto d = static_cast<double>(sayi);
            satirlar.push_back({Hedef::kisi(kisi), std::move(ad), d, bicim::sayi(d) + " " + birim});
        };
        for (const auto& [kisi, sayi] : sayilar) ekle(kisi, v.kisiler[kisi].ad, sayi);
        if (benim > 0) ekle(-1, "Sen", benim);  // -1: the user's own row, which opens nothing
        siraya(satirlar);
        return satirlar;
    };
    a.enCokKonusan = sirala(mesaj, "mesaj", a.benden);
    a.enCokMedyaGonderen = sirala(medya, "medya", benimMedya);
    return a;
}

}  // namespace orlivo
