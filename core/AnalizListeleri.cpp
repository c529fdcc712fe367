// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The ranked lists: one walk over people or groups, then the common order.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/Analiz.h"
#include "core/Bicim.h"

namespace orlivo {

namespace {

constexpr double gunSaniye = 86400;

// My share of what two sides did.
double payim(int64_t ben, int64_t o) { return static_cast<double>(ben) / static_cast<double>(ben + o); }

// The larger side of two: its percentage (halves away from zero) and whether
// it is mine.
struct Taraf {
    int64_t yuzde;
    bool benim;
};
// A share of exactly one half counts as mine. 0.25 gives 75 and not mine; 0.125 gives 87.5, which
// rounds to 88, also not mine.
Taraf buyukTaraf(double pay) { return {std::lround(std::max(pay, 1 - pay) * 100), pay >= 0.5}; }

// Person rows for every person with a value, in the given direction.
template <class DegerFn, class EtiketFn>
std::vector<SiraSatiri> kisiSirasi(const Veri& v, DegerFn deger, bool artan, EtiketFn etiket) {
    // `deger` decides who appears: an empty optional leaves the person out, while a value of 0
    // would still make a row. `etiket` runs only for people who got a value, so it may rely on the
    // conditions `deger` has checked. Rows are built in person order, which settles full ties in
    // siraya.
    std::vector<SiraSatiri> satirlar;
    for (size_t i = 0; i < v.kisiler.size(); ++i)
        if (const std::optional<double> d = deger(i))
            satirlar.push_back({Hedef::kisi(static_cast<int64_t>(i)), v.kisiler[i].ad, *d, etiket(i, *d)});
    siraya(satirlar, artan);
    return satirlar;
}

// Group rows for every group chat with a value, in the common order.
template <class DegerFn, class EtiketFn>
std::vector<SiraSatiri> grupSirasi(const Veri& v, DegerFn deger, EtiketFn etiket) {
    // Works like kisiSirasi, but skips one-to-one chats before asking for a value and always puts
    // the largest value first.
    std::vector<SiraSatiri> satirlar;
    for (size_t g = 0; g < v.sohbetler.size(); ++g)
        if (v.sohbetler[g].grup)
            if (const std::optional<double> d = deger(g))
                satirlar.push_back({Hedef::grup(static_cast<int64_t>(g)), v.sohbetler[g].ad, *d, etiket(g, *d)});
    siraya(satirlar);
    return satirlar;
}

// A count as a row value: none when it is zero.
std::optional<double> varsa(int64_t sayi) {
    return sayi > 0 ? std::optional<double>(static_cast<double>(sayi)) : std::nullopt;
}

// The first parameter is generic and ignored, so one label serves both person and group rows. The
// lambda keeps the bare pointer, so `birim` has to outlive it; the callers pass string literals.
// The unit brings its own leading space.
auto sayiIle(const char* birim) {
    return [birim](auto&&, double d) { return bicim::sayi(d) + birim; };
}

}  // namespace

void siraya(std::vector<SiraSatiri>& satirlar, bool artan) {
    // The name keys are computed once per row instead of in every comparison, and they stay intact
    // while the rows are moved below.
    std::vector<std::string> adlar;
    adlar.reserve(satirlar.size());
    for (const SiraSatiri& s : satirlar) adlar.push_back(siraAdi(s.ad));
    // Row numbers are sorted rather than the rows. Values 5, 9, 5 with name keys b, a, a give the
    // order 1, 2, 0: the 9 first, then the tie on 5 settled by name.
    std::vector<size_t> sira(satirlar.size());
    std::iota(sira.begin(), sira.end(), 0);
    std::stable_sort(sira.begin(), sira.end(), [&](size_t a, size_t b) {
        const double da = satirlar[a].deger, db = satirlar[b].deger;
        if (da != db) return artan ? da < db : da > db;
        return adlar[a] < adlar[b];
    });
    std::vector<SiraSatiri> sirali;
    sirali.reserve(satirlar.size());
    // Each row number occurs exactly once in `sira`, so no row is read after it has been moved
    // from.
    for (size_t i : sira) sirali.push_back(std::move(satirlar[i]));
    satirlar = std::move(sirali);
}

namespace {
// The order of the entries is the display order, so a new list goes where it should appear.
constexpr Analiz::Liste listeTablosu[] = {
    {"enCokYazistigin", &Analiz::enCokYazistigin},
    {"sanaEnCokYazan", &Analiz::sanaEnCokYazan},
    {"seninEnCokYazdigin", &Analiz::seninEnCokYazdigin},
    {"tekTarafli", &Analiz::tekTarafli},
    {"sohbetiBaslatan", &Analiz::sohbetiBaslatan},
    {"enHizliCevapVeren", &Analiz::enHizliCevapVeren},
    {"sessizlesenler", &Analiz::sessizlesenler},
    {"enCokMedyaGonderen", &Analiz::enCokMedyaGonderen},
    {"gruplaraEnCokMedyaAtan", &Analiz::gruplaraEnCokMedyaAtan},
    {"gruplardaEnCokKonusan", &Analiz::gruplardaEnCokKonusan},
    {"enCokOrtakGrup", &Analiz::enCokOrtakGrup},
    {"enAktifGruplar", &Analiz::enAktifGruplar},
    {"seninEnCokKonustugunGruplar", &Analiz::seninEnCokKonustugunGruplar},
    {"enCokMedyaGrup", &Analiz::enCokMedyaGrup},
    {"yalnizOkuyucuGruplar", &Analiz::yalnizOkuyucuGruplar},
    {"oluGruplar", &Analiz::oluGruplar},
};
}  // namespace

// constinit guarantees initialisation at compile time, so static initialisers in other sources can
// read the list whatever order they run in. The span refers to a table with static storage, which
// lasts as long as the program.
constinit const std::span<const Analiz::Liste> Analiz::listeler = listeTablosu;

std::vector<SiraSatiri> Analiz::enCokYazistigin() const {
    return kisiSirasi(
        *veri_, [&](size_t i) { return varsa(birebirBenden[i] + birebirOndan[i]); }, false, sayiIle(" mesaj"));
}

std::vector<SiraSatiri> Analiz::sanaEnCokYazan() const {
    return kisiSirasi(
        *veri_, [&](size_t i) { return varsa(birebirOndan[i]); }, false, sayiIle(" mesaj"));
}

std::vector<SiraSatiri> Analiz::seninEnCokYazdigin() const {
    return kisiSirasi(
        *veri_, [&](size_t i) { return varsa(birebirBenden[i]); }, false, sayiIle(" mesaj"));
}

std::vector<SiraSatiri> Analiz::tekTarafli() const {
    // Would divide zero by zero for someone without messages. The minimum count is checked before
    // the first use, and the label is built only for people who passed it.
    auto pay = [&](size_t i) { return payim(birebirBenden[i], birebirOndan[i]); };
    return kisiSirasi(
        *veri_,
        [&](size_t i) -> std::optional<double> {
            if (birebirBenden[i] + birebirOndan[i] < esik::tekTarafliEnAz) return std::nullopt;
            const double s = pay(i);
            // Drops the balanced middle; both limits themselves stay in. Of 32 messages, 20 from
            // me is 0.625 and drops out, while 8 from me is 0.25 and stays with a value of 0.75.
            if (s < esik::tekTarafliPay && s > 1 - esik::tekTarafliPay) return std::nullopt;
            // Ranks by the larger share, so chats dominated by either side mix in one list and the
            // label tells which side it is.
            return std::max(s, 1 - s);
        },
        false,
        [&](size_t i, double) {
            const Taraf t = buyukTaraf(pay(i));
            return "%" + bicim::sayisi(t.yuzde) + (t.benim ? " senden" : " ondan");
        });
}

std::vector<SiraSatiri> Analiz::sohbetiBaslatan() const {
    // Shares are taken over conversations started, not messages, and need at least 10 starts
    // before they mean anything.
    auto pay = [&](size_t i) { return payim(benBaslattim[i], oBaslatti[i]); };
    return kisiSirasi(
        *veri_,
        [&](size_t i) -> std::optional<double> {
            if (benBaslattim[i] + oBaslatti[i] < esik::enAzSohbet) return std::nullopt;
            // The same amount is added to each row, so it does not change the order, and the label
            // works from the plain share. With 3 of 12 starts mine the value is 0.2501 and the
            // label shows 75 percent for the other side.
            return pay(i) + 0.0001;  // keeps people I never start with in the list
        },
        false,
        [&](size_t i, double) {
            const Taraf t = buyukTaraf(pay(i));
            return bicim::yuzde(t.yuzde) + (t.benim ? " sen başlatıyorsun" : " o başlatıyor");
        });
}

std::vector<SiraSatiri> Analiz::enHizliCevapVeren() const {
    // The one list here sorted ascending: the shortest median reply comes first. ortancaCevap
    // gives nothing for people with fewer than 10 timed replies, which keeps them out.
    return kisiSirasi(
        *veri_, [&](size_t i) { return ortancaCevap(i); }, true,
        [](size_t, double d) { return "genelde " + bicim::sure(d) + " içinde"; });
}

std::vector<SiraSatiri> Analiz::sessizlesenler() const {
    const Veri& v = *veri_;
    // The window runs from 910 to 180 days before simdi. The period start plays no part, so the
    // list looks at the whole history whichever period is chosen.
    const double sinir = simdi - esik::sessizlikGunu * gunSaniye, oncesi = sinir - 730 * gunSaniye;
    std::vector<int64_t> eskiMesaj(v.kisiler.size(), 0);
    std::vector<double> sonMesaj(v.kisiler.size(), 0);
    std::vector<bool> yakin(v.kisiler.size(), false);
    for (size_t c = 0; c < v.sohbetler.size(); ++c) {
        const auto kisi = birebirKisisi(v, c);
        const auto mesajlar = v.mesajlar(c);
        if (!kisi || mesajlar.empty()) continue;
        const size_t k = *kisi;
        // The slice is time-sorted: count the two years before the cutoff by binary search.
        auto zamanla = [](const Mesaj& m, double t) { return m.tarih < t; };
        const auto a = std::lower_bound(mesajlar.begin(), mesajlar.end(), oncesi, zamanla);
        // Counts dates from `oncesi` up to but not including `sinir`. A message exactly at the
        // cutoff makes `b` differ from the end and marks the person as recently active.
        const auto b = std::lower_bound(a, mesajlar.end(), sinir, zamanla);
        eskiMesaj[k] += b - a;
        // People can have several one-to-one chats: old messages add up over them, and a recent
        // message in any one is enough to take the person off the list.
        yakin[k] = yakin[k] || b != mesajlar.end();
        sonMesaj[k] = std::max(sonMesaj[k], mesajlar.back().tarih);
    }
    return kisiSirasi(
        v,
        [&](size_t i) -> std::optional<double> {
            if (yakin[i] || eskiMesaj[i] < esik::sessizlikOncesiEnAz) return std::nullopt;
            return static_cast<double>(eskiMesaj[i]);
        },
        false, [&](size_t i, double) { return "son mesaj " + bicim::once(simdi - sonMesaj[i]); });
}

std::vector<SiraSatiri> Analiz::enCokMedyaGonderen() const {
    return kisiSirasi(
        *veri_, [&](size_t i) { return varsa(medyaOndan[i]); }, false, sayiIle(" medya"));
}

std::vector<SiraSatiri> Analiz::gruplaraEnCokMedyaAtan() const {
    return kisiSirasi(
        *veri_, [&](size_t i) { return varsa(grupMedyaOndan[i]); }, false, sayiIle(" medya"));
}

std::vector<SiraSatiri> Analiz::gruplardaEnCokKonusan() const {
    return kisiSirasi(
        *veri_, [&](size_t i) { return varsa(grupMesajiOndan[i]); }, false, sayiIle(" grup mesajı"));
}

std::vector<SiraSatiri> Analiz::enCokOrtakGrup() const {
    const Veri& v = *veri_;
    // Built from current membership, not from messages, so the chosen period does not affect it.
    // Groups the user has left do not count.
    std::vector<int64_t> ortak(v.kisiler.size(), 0);
    for (const Sohbet& s : v.sohbetler)
        if (s.grup && !s.ayrildim)
            for (int64_t k : s.uyeler)
                if (static_cast<uint64_t>(k) < ortak.size()) ++ortak[k];
    return kisiSirasi(
        v, [&](size_t i) { return varsa(ortak[i]); }, false,
        [&](size_t i, double) { return std::to_string(ortak[i]) + " ortak grup"; });
}

std::vector<SiraSatiri> Analiz::enAktifGruplar() const {
    return grupSirasi(
        *veri_, [&](size_t g) { return varsa(grupToplam[g]); }, sayiIle(" mesaj"));
}

std::vector<SiraSatiri> Analiz::seninEnCokKonustugunGruplar() const {
    return grupSirasi(
        *veri_, [&](size_t g) { return varsa(grupBenden[g]); }, sayiIle(" mesajın"));
}

std::vector<SiraSatiri> Analiz::enCokMedyaGrup() const {
    return grupSirasi(
        *veri_, [&](size_t g) { return varsa(grupMedya[g]); }, sayiIle(" medya"));
}

std::vector<SiraSatiri> Analiz::yalnizOkuyucuGruplar() const {
    return grupSirasi(
        *veri_,
        [&](size_t g) -> std::optional<double> {
            // Needs a group the user is still in, with at least 30 messages in the period and none
            // of them mine.
            if (veri_->sohbetler[g].ayrildim || grupToplam[g] < esik::okuyucuEnAz || grupBenden[g] != 0)
                return std::nullopt;
            return static_cast<double>(grupToplam[g]);
        },
        sayiIle(" mesaj, sen hiç yazmadın"));
}

std::vector<SiraSatiri> Analiz::oluGruplar() const {
    const double sinir = simdi - esik::oluGrupGunu * gunSaniye;
    // A group without messages counts as silent since 1970.
    auto sonMesaj = [&](size_t g) {
        const auto m = veri_->mesajlar(g);
        return m.empty() ? 0.0 : m.back().tarih;
    };
    return grupSirasi(
        *veri_,
        [&](size_t g) -> std::optional<double> {
            // The comparison is strict: a last message exactly 180 days old does not count yet.
            if (veri_->sohbetler[g].ayrildim || !(sonMesaj(g) < sinir)) return std::nullopt;
            // The value is the length of the silence in seconds, so the longest silent groups come
            // first. A group without messages gets simdi itself, which puts it at the top.
            return simdi - sonMesaj(g);
        },
        [&](size_t g, double d) {
            // An empty group needs its own text, since its value would read as a last message in
            // 1970.
            return veri_->mesajlar(g).empty() ? std::string("hiç mesaj yok") : "son mesaj " + bicim::once(d);
        });
}

}  // namespace orlivo
