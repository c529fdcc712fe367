// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/okuma/Kimlik.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <tuple>

#include "core/okuma/Numara.h"
#include "core/YerTutucu.h"

namespace orlivo::kimlik {

namespace {

// Marks a sender not looked up yet; person indexes count up from 0, so they never meet it.
constexpr int32_t henuzYok = INT32_MIN;

bool biterMi(std::string_view s, std::string_view ek) { return s.ends_with(ek); }

// The first alias that has an entry in `harita`.
const std::string* ilkBulunan(const std::vector<std::string>& takmaAdlar, const MetinHarita& harita) {
    // The order of the aliases decides when several have a name: the one registered first wins.
    // The pointer leads into the map itself.
    for (const auto& t : takmaAdlar) {
        const auto it = harita.find(t);
        if (it != harita.end()) return &it->second;
    }
    return nullptr;
}

}  // namespace

// An identity without an entry is its own canonical form, and then the argument itself is returned
// by reference, so it must outlive the result. The lookup is a single step; chains are not
// followed.
const std::string& Calisma::kanonikBicim(const std::string& kimlik) const {
    const auto it = kanonik.find(kimlik);
    return it == kanonik.end() ? kimlik : it->second;
}

uint32_t Calisma::uyeKimligiNo(const std::string& kimlik) {
    // The new number is the list's size before the push, so it is also the identity's position in
    // uyeKimlikleri.
    const auto [it, yeni] = uyeKimlikNo.try_emplace(kimlik, static_cast<uint32_t>(uyeKimlikleri.size()));
    if (yeni) uyeKimlikleri.push_back(kimlik);
    return it->second;
}

int32_t KisiDefteri::kisi(const std::string& kimlik) {
    const std::string& k = c_.kanonikBicim(kimlik);
    const auto [it, yeni] = no_.try_emplace(k, static_cast<int32_t>(anahtarlar_.size()));
    if (yeni) {
        anahtarlar_.push_back(k);
        takmaAdlar_.push_back({kimlik});
    } else {
        auto& liste = takmaAdlar_[it->second];
        if (std::find(liste.begin(), liste.end(), kimlik) == liste.end()) liste.push_back(kimlik);
    }
    return it->second;
}

bool kendiSohbetimMi(const Calisma& c, const std::string& kimlik) {
    return c.kendiKanonik.contains(c.kanonikBicim(kimlik));
}

void kendiKimlikleriTamamla(Calisma& c, const std::vector<Sohbet>& sohbetler, OkumaOzeti& ozet) {
    // Own records without a known member identity are skipped.
    c.kendiUyeKayitlari.herBiri([&](int64_t kayit, uint8_t) {
        if (const uint32_t* no = c.uyeKaydi.bul(kayit)) c.kendiHam.insert(c.uyeKimlikleri[*no]);
    });
    c.kendiHam.insert(c.kendiAyardan.begin(), c.kendiAyardan.end());

    // The user is a member of (nearly) every group; with three or more groups
    // the identity found in at least 90% of them is taken as the user's.
    const auto g = std::count_if(sohbetler.begin(), sohbetler.end(), [](const Sohbet& s) { return s.grup; });
    // With three groups the share below means all three (2.7 rounded up), with ten it means nine.
    if (g >= 3) {
        std::vector<std::vector<int32_t>> gruplari(c.uyeKimlikleri.size()), aktifGruplari(c.uyeKimlikleri.size());
        std::vector<uint32_t> sira;  // identities in order of their first membership row
        // One identity can have several rows in a chat; counting each chat once keeps the list
        // sizes equal to the number of chats.
        auto ekle = [](std::vector<int32_t>& liste, int32_t sohbet) {
            if (std::find(liste.begin(), liste.end(), sohbet) == liste.end()) liste.push_back(sohbet);
        };
        for (const Uyelik& u : c.uyelikler) {
            if (gruplari[u.uye].empty()) sira.push_back(u.uye);
            ekle(gruplari[u.uye], u.sohbet);
            if (u.aktif) ekle(aktifGruplari[u.uye], u.sohbet);
        }
        std::unordered_set<std::string> kanonikSimdiye;
        for (const auto& k : c.kendiHam) kanonikSimdiye.insert(c.kanonikBicim(k));
        // Largest group count wins. A phone store without preferences lists the
        // user's number as an active member of every group and the user's @lid
        // as an inactive one, @lid rows first; so among ties: one already known
        // as the user's, then the one active in most groups, then a phone-number
        // identity before a linked one, then the one met first.
        auto oncelik = [&](uint32_t aday) {
            const std::string& kimlik = c.uyeKimlikleri[aday];
            // The tuple compares left to right. In ten groups, an active phone-number identity
            // gives (10, false, 10, true) and beats an inactive @lid with (10, false, 0, false),
            // although the latter was met first.
            return std::tuple(gruplari[aday].size(), kanonikSimdiye.contains(c.kanonikBicim(kimlik)),
                              aktifGruplari[aday].size(), biterMi(kimlik, telefonEki));
        };
        std::optional<uint32_t> secilen;
        for (const uint32_t aday : sira)
            if (!secilen || oncelik(aday) > oncelik(*secilen)) secilen = aday;
        // The insert runs only once the share is reached, and its result keeps an identity that
        // was already known from being reported as found through membership.
        if (secilen && static_cast<double>(gruplari[*secilen].size()) >= 0.9 * static_cast<double>(g) &&
            c.kendiHam.insert(c.uyeKimlikleri[*secilen]).second)
            ozet.kendiKimlikUyelikten = 1;
    }
    ozet.benimKimlik = static_cast<int64_t>(c.kendiHam.size());
    // Rebuilt after the last addition, because gruplariBelirle and GonderenCozucu recognise the
    // user by this set alone; both must run after this step.
    c.kendiKanonik.clear();
    for (const auto& k : c.kendiHam) c.kendiKanonik.insert(c.kanonikBicim(k));
}

void gruplariBelirle(Calisma& c, KisiDefteri& kisiler, std::vector<Sohbet>& sohbetler, OkumaOzeti& ozet) {
    std::vector<int8_t> kendiAktif(sohbetler.size(), -1);  // -1: no own membership row
    std::vector<std::vector<int64_t>> uyeler(sohbetler.size());
    std::vector<int8_t> uyeBenim(c.uyeKimlikleri.size(), -1);
    for (const Uyelik& u : c.uyelikler) {
        const std::string& kimlik = c.uyeKimlikleri[u.uye];
        // Worked out once per identity, however many rows it has.
        if (uyeBenim[u.uye] < 0) uyeBenim[u.uye] = c.kendiKanonik.contains(c.kanonikBicim(kimlik));
        if (uyeBenim[u.uye]) {
            // One active row is enough: with several own rows in a chat, an inactive one never
            // undoes an active one.
            kendiAktif[u.sohbet] = kendiAktif[u.sohbet] == 1 || u.aktif;
        } else {
            // Inactive members are registered as people too, but only active ones are listed in
            // the chat.
            const int32_t kisi = kisiler.kisi(kimlik);
            if (u.aktif) uyeler[u.sohbet].push_back(kisi);
        }
    }
    for (Sohbet& s : sohbetler) {
        if (!s.grup) continue;
        // The id serves as the index into all the per-chat vectors, so it must equal the chat's
        // position.
        const auto& durum = c.sohbetGrupDurumu[s.id];
        const bool s5 = durum && *durum == 5;
        if (s5) ++ozet.grupAyrildimDurum;
        s.ayrildim = s5;
        // Without an own membership row the stored state alone decides; with one, either sign is
        // enough to count the group as left.
        if (kendiAktif[s.id] >= 0) {
            const bool pasif = kendiAktif[s.id] == 0;
            if (pasif) ++ozet.grupAyrildimUyelik;
            if (s5 && pasif) ++ozet.grupAyrildimIkisi;
            s.ayrildim = s5 || pasif;
        }
        auto& u = uyeler[s.id];
        // Two identities of one person yield the same index twice; sorting puts the repeats side
        // by side, where unique can drop them.
        std::sort(u.begin(), u.end());
        u.erase(std::unique(u.begin(), u.end()), u.end());
        s.uyeler = std::move(u);
    }
}

// The cache gets its size here, so every member identity must be interned before the resolver is
// built.
GonderenCozucu::GonderenCozucu(const Calisma& c, KisiDefteri& kisiler)
    : c_(c), kisiler_(kisiler), onbellek_(c.uyeKimlikleri.size(), henuzYok) {}

int32_t GonderenCozucu::gonderen(uint32_t uye) {
    int32_t& g = onbellek_[uye];
    if (g == henuzYok) {
        const std::string& kimlik = c_.uyeKimlikleri[uye];
        // A sender can be someone with no membership row, who is then registered here for the
        // first time.
        g = c_.kendiKanonik.contains(c_.kanonikBicim(kimlik)) ? Mesaj::ben : kisiler_.kisi(kimlik);
    }
    return g;
}

std::string taninmayanAdi(const std::string& anahtar) {
    // Without an "@" the whole key is taken.
    const std::string yerel = anahtar.substr(0, anahtar.find('@'));
    // Last four user-perceived characters, so a multi-byte letter is never cut.
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(yerel);
    UErrorCode hata = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> bi(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), hata));
    int32_t bas = 0;
    if (U_SUCCESS(hata)) {
        bi->setText(u);
        // Starts at the end and steps back up to four boundaries: "12345678" goes from 8 to 4 and
        // leaves "5678", while a shorter text stops at 0 and stays whole.
        bas = bi->last();
        for (int i = 0; i < 4 && bas > 0; ++i) bas = bi->previous();
        if (bas == icu::BreakIterator::DONE) bas = 0;
    } else {
        // Without a break iterator the last four UTF-16 units have to do.
        bas = std::max(0, u.length() - 4);
    }
    std::string son;
    u.tempSubString(bas).toUTF8String(son);
    return yerTutucu::taninmayan(son);
}

std::vector<Kisi> adlandir(const Calisma& c, const KisiDefteri& kisiler, std::vector<Sohbet>& sohbetler,
                           OkumaOzeti& ozet) {
    std::vector<Kisi> sonuc;
    sonuc.reserve(kisiler.sayi());
    for (size_t i = 0; i < kisiler.sayi(); ++i) {
        const std::string& k = kisiler.anahtar(i);
        const auto& takma = kisiler.takmaAdlar(i);
        // The id equals the position in the result, which lets chats look people up by index
        // below.
        Kisi kisi{static_cast<int64_t>(i), k, {}, false};
        // Address-book names are keyed by the canonical identity, the other sources by any alias.
        // The first source with an entry wins, and exactly one counter goes up per person.
        if (const auto it = c.rehberAdi.find(k); it != c.rehberAdi.end()) {
            kisi.ad = it->second;
            kisi.rehberde = true;
            ++ozet.kisiRehberden;
        } else if (const std::string* ad = ilkBulunan(takma, c.ortakAdi)) {
            kisi.ad = *ad;
            ++ozet.kisiSohbetAdindan;
        } else if (const std::string* ad = ilkBulunan(takma, c.profilAdi)) {
            kisi.ad = yerTutucu::kendiAdi(*ad);
            ++ozet.kisiProfilAdindan;
        } else if (const std::string* ad = ilkBulunan(takma, c.mesajAdi)) {
            kisi.ad = yerTutucu::kendiAdi(*ad);
            ++ozet.kisiAdMesajdan;
        } else if (const std::string* ad = ilkBulunan(takma, c.uyeAdi)) {
            kisi.ad = yerTutucu::kendiAdi(*ad);
            ++ozet.kisiAdUyeden;
        } else if (const auto t = std::find_if(takma.begin(), takma.end(),
                                               [](const std::string& s) { return biterMi(s, telefonEki); });
                   t != takma.end()) {
            kisi.ad = numara::uluslararasi(t->substr(0, t->find_first_of("@:")));
            ++ozet.kisiNumaradan;
        } else {
            kisi.ad = taninmayanAdi(k);
            ++ozet.kisiTaninmayan;
        }
        sonuc.push_back(std::move(kisi));
    }

    // Runs after the loop above because it needs the finished names.
    for (Sohbet& s : sohbetler) {
        if (s.kisi) {
            s.ad = sonuc[*s.kisi].ad;
            continue;
        }
        std::unordered_set<std::string> gorulen;
        // Counts each repeat after the first: three members with one name add 2.
        for (int64_t u : s.uyeler)
            if (!gorulen.insert(sonuc[u].ad).second) ++ozet.ayniGruptaAyniAdFarkliKisi;
    }
    return sonuc;
}

}  // namespace orlivo::kimlik
