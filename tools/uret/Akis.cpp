// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/uret/Akis.h"

#include <algorithm>
#include <cmath>

namespace uret {

namespace {

// ZMESSAGETYPE numbers and how often each occurs; media weights scale per chat.
struct TipPayi {
    uint8_t tip;
    // A relative weight, not a percentage. The weights add up to 97.6, so with a media factor of 1
    // type 0 has a share of 85 / 97.6, about 87 %. With a factor of 2 the sum is 107.8 and the
    // share falls to about 79 %.
    double pay;
    bool medya;
};
const TipPayi tipler[] = {{0, 85, false}, {4, 0.2, false}, {5, 0.2, false}, {7, 2, false},   {1, 4.5, true},
                          {2, 1, true},   {3, 2.5, true},  {8, 0.3, true},  {11, 0.4, true}, {15, 1.5, true}};

// Writes the events of one chat, using a random generator of its own so that its draws do not
// shift those of other chats. Events go to the end of a list shared by all chats and are not in
// time order; akisUret sorts them afterwards. The chat, the clock and the list are held by
// reference and must outlive the object.
class SohbetAkisi {
public:
    SohbetAkisi(const Dunya& d, const Zaman& z, uint64_t tohum, int32_t no, std::vector<Olay>& cikti)
        : s_(d.sohbetler[static_cast<size_t>(no)]), z_(z), zar_(tohum), no_(no), cikti_(cikti) {
        for (const TipPayi& t : tipler) tipAgirligi_.push_back(t.medya ? t.pay * s_.medya : t.pay);
        for (const Uye& u : s_.uyeler) {
            const double w = d.kisiler[static_cast<size_t>(u.kisi)].konuskanlik;
            // Both lists run parallel to `uyeler`, because a drawn index is used directly as the
            // sender number. That is why a member who left gets weight 0 in `gec_` and is not
            // skipped.
            erken_.push_back(w);
            gec_.push_back(u.aktif ? w : 0);  // members who left spoke only early on
        }
        for (double g : d.ozelGunler)
            if (g >= s_.bas && g <= s_.son) ozelGunler_.push_back(g);
        // A random wave length of 40 to 200 days and a random phase keep the chats from being busy
        // in the same months.
        donem_ = zar_.aralik(40, 200) * gun;
        evre_ = zar_.aralik(0, 6.283185307179586);
    }

    // Conversations until exactly n messages are written.
    void uret(int64_t n) {
        // A conversation may break off at the end of the chat with messages still owed, so new
        // ones start until the count reaches zero. This needs `bas` <= `son`; otherwise every time
        // is rejected and the loop never ends.
        kalan_ = n;
        while (kalan_ > 0) {
            // The hour picked on the first day can lie before the chat began, so it is raised to
            // `bas`.
            double t = std::max(s_.bas, z_.saatSec(zar_, gunSec(), s_.is));
            if (t > s_.son) continue;
            if (s_.grup()) grupKonusmasi(t);
            else ikiliKonusma(t);
        }
    }

    // The client's own rows, which a reader does not count.
    void sistemMesajlari(int64_t n) {
        const uint8_t tip = s_.grup() ? 6 : 10;
        ekle(s_.bas, gonderen::bilinmeyen, tip);  // group created / chat is encrypted
        // Member rows start a minute after the first row and lie one second apart, so sorting
        // keeps their order: index 2 lands at `bas` + 62.
        for (size_t u = 0; u < s_.uyeler.size(); ++u)
            ekle(s_.bas + 60 + static_cast<double>(u),
                 zar_.olasilik(0.3) ? static_cast<int32_t>(u) : gonderen::bilinmeyen, 6);
        for (int64_t i = 0; i < n; ++i) {
            const uint8_t t = zar_.olasilik(0.7) ? tip : 14;  // 14: a deleted message
            const int32_t kim =
                s_.grup() ? gonderen::bilinmeyen : (zar_.olasilik(0.5) ? gonderen::ben : gonderen::karsi);
            ekle(zar_.aralik(s_.bas, s_.son), kim, t);
        }
    }

    // These rows skip yaz and so come on top of the requested count. The third has an ordinary
    // time and differs by the last flag of Olay.
    void bozukTarihler() {
        ekle(cekirdekFarki, gonderen::karsi, 0);  // a zero date, 2001
        ekle(cekirdekFarki, gonderen::ben, 0);
        cikti_.push_back({s_.bas, no_, gonderen::karsi, 0, true});
    }

private:
    double gunSec() {
        for (;;) {
            if (s_.yogunGun > 0 && zar_.olasilik(0.3)) return s_.yogunGun;
            if (!ozelGunler_.empty() && zar_.olasilik(0.02)) return zar_.sec(ozelGunler_);
            const double t = zar_.aralik(s_.bas, s_.son);
            // Months of much talk and months of little.
            const double yogunluk = 1 + 0.8 * std::sin(6.283185307179586 * t / donem_ + evre_);
            // Keeps a day with probability `yogunluk` / 1.8: at the peak, 1.8, every draw passes,
            // at the low of 0.2 about one in nine. A rejected draw starts the whole choice again.
            if (zar_.kesir() * 1.8 >= yogunluk) continue;
            const double g = z_.gunBasi(t);
            if (s_.is && z_.haftaGunu(g + gun / 2) >= 5 && zar_.olasilik(0.85)) continue;  // weekends off
            return g;
        }
    }

    // Moves the caller's time on by 2 seconds to 15 minutes after each message. False means the
    // count is used up or the chat is over, and callers then drop the whole conversation.
    bool yaz(double& t, int32_t kim) {
        if (kalan_ == 0 || t > s_.son) return false;
        ekle(t, kim, tipler[zar_.agirlikli(tipAgirligi_)].tip);
        --kalan_;
        t += std::clamp(zar_.lognormal(20, 0.9), 2.0, 900.0);
        return true;
    }

    double cevapGecikmesi(double ortanca) {
        if (zar_.olasilik(0.08)) return zar_.aralik(1, 14) * 3600;  // answered later in the day
        return std::max(3.0, zar_.lognormal(ortanca, 1.0));
    }

    void ikiliKonusma(double t) {
        bool benim = zar_.olasilik(s_.benBaslarim);
        const int turlar = 1 + zar_.geometrik(3.5);
        for (int tur = 0; tur < turlar; ++tur) {
            const int adet = 1 + zar_.geometrik(benim ? s_.benimEk : s_.onunEk);
            for (int i = 0; i < adet; ++i)
                if (!yaz(t, benim ? gonderen::ben : gonderen::karsi)) return;
            // `benim` still names the side that just spoke, so the delay uses the other side's
            // speed; the flip has to come after this line.
            t = z_.geceyiAtla(zar_, t + cevapGecikmesi(benim ? s_.onunHizi : s_.benimHizim));
            benim = !benim;
        }
    }

    void grupKonusmasi(double t) {
        const bool erken = t < (s_.bas + s_.son) / 2;
        const auto& agirlik = erken ? erken_ : gec_;
        // When nobody has a positive weight there is no member to draw, and the owner's side
        // speaks every turn.
        const bool uyeVar = std::any_of(agirlik.begin(), agirlik.end(), [](double w) { return w > 0; });
        const int turlar = 1 + zar_.geometrik(6);
        for (int tur = 0; tur < turlar; ++tur) {
            int32_t kim = gonderen::ben;
            if (uyeVar && !zar_.olasilik(s_.benimPayim)) {
                kim = static_cast<int32_t>(zar_.agirlikli(agirlik));
                if (zar_.olasilik(0.003)) kim = gonderen::bilinmeyen;
            } else if (zar_.olasilik(0.003)) {
                kim = gonderen::digerCihazim;
            }
            const int adet = 1 + zar_.geometrik(0.7);
            for (int i = 0; i < adet; ++i)
                if (!yaz(t, kim)) return;
            t = z_.geceyiAtla(zar_, t + cevapGecikmesi(180));
        }
    }

    void ekle(double t, int32_t kim, uint8_t tip) { cikti_.push_back({t, no_, kim, tip, false}); }

    const Sohbet& s_;
    const Zaman& z_;
    Zar zar_;
    int32_t no_;
    std::vector<Olay>& cikti_;
    std::vector<double> tipAgirligi_, erken_, gec_, ozelGunler_;
    double donem_ = 0, evre_ = 0;
    int64_t kalan_ = 0;
};

// A chat's weight is a yearly rate: its share grows with the years it lived.
double hacim(const Sohbet& s) { return s.agirlik * std::max(0.05, (s.son - s.bas) / yil); }

// Splits n by volume; the remainder goes one by one to the first chats.
std::vector<int64_t> paylastir(const std::vector<Sohbet>& sohbetler, int64_t n) {
    double toplam = 0;
    for (const Sohbet& s : sohbetler) toplam += hacim(s);
    std::vector<int64_t> pay(sohbetler.size(), 0);
    int64_t dagitilan = 0;
    for (size_t i = 0; i < sohbetler.size(); ++i) {
        // Rounding down leaves a remainder instead of overshooting: volumes 3 and 1 with n = 10
        // give 7 and 2, and the loop below hands the last one to the first chat, making 8 and 2.
        pay[i] = static_cast<int64_t>(std::floor(static_cast<double>(n) * hacim(sohbetler[i]) / toplam));
        dagitilan += pay[i];
    }
    // A remainder needs at least one chat that counts, or this loop would not end.
    for (size_t i = 0; dagitilan < n; i = (i + 1) % sohbetler.size())
        if (sohbetler[i].sayilir()) {
            ++pay[i];
            ++dagitilan;
        }
    return pay;
}

}  // namespace

std::vector<Olay> akisUret(const Dunya& dunya, const Zaman& zaman, Zar& zar, int64_t mesaj) {
    std::vector<Olay> olaylar;
    olaylar.reserve(static_cast<size_t>(mesaj + mesaj / 20 + 1000));
    const std::vector<int64_t> pay = paylastir(dunya.sohbetler, mesaj);
    const int64_t ekSayisi = std::max<int64_t>(5, mesaj / 1000);
    bool bozukYazildi = false;
    for (size_t i = 0; i < dunya.sohbetler.size(); ++i) {
        const Sohbet& s = dunya.sohbetler[i];
        // One seed is drawn for each chat, even one that writes little, so later chats do not
        // depend on how many draws this one makes.
        SohbetAkisi akis(dunya, zaman, zar.sonraki(), static_cast<int32_t>(i), olaylar);
        if (s.sayilir()) akis.uret(pay[i]);
        else if (!s.grup()) akis.uret(ekSayisi);  // removed, own, broadcast, status or channel chat
        // One extra row for every 200 messages but at least one: a share of 10,000 gives 50.
        if (s.tur == Sohbet::Tur::birebir || s.grup()) akis.sistemMesajlari(std::max<int64_t>(1, pay[i] / 200));
        if (s.sayilir() && !s.grup() && !bozukYazildi) {
            akis.bozukTarihler();
            bozukYazildi = true;
        }
    }
    // A stable sort keeps events with equal times in the order they were generated, so the same
    // seed gives the same sequence.
    std::stable_sort(olaylar.begin(), olaylar.end(), [](const Olay& a, const Olay& b) { return a.tarih < b.tarih; });
    return olaylar;
}

}  // namespace uret
