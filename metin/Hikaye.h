// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The year recap as texts: which pages the story has and what each page says,
// top to bottom, already localised and formatted. The Qt recap window draws
// these parts; `orlivo-rapor --hikaye` prints them. No Qt here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Kisilik.h"
#include "core/Model.h"
#include "core/YilOzeti.h"

namespace orlivo {

// Every page of the recap, in story order; sayfaAdi gives each its name.
// The names stand in rows as they are read; the formatter leaves them so.
// clang-format off
#define ORLIVO_RECAP_SAYFALARI(X) \
    X(giris) X(toplam) X(birinci) X(ilk5) X(grup) X(gun) X(medya) X(hizli) X(cevabim) X(baslat) X(yeni) \
    X(kisilik) X(kart) X(bos)
// clang-format on

enum class RecapSayfa {
#define X(ad) ad,
    ORLIVO_RECAP_SAYFALARI(X)
#undef X
};

namespace recapSayfa {
inline constexpr RecapSayfa allCases[] = {
#define X(ad) RecapSayfa::ad,
    ORLIVO_RECAP_SAYFALARI(X)
#undef X
};
}  // namespace recapSayfa
const char* sayfaAdi(RecapSayfa);  // the case name, e.g. "ilk5"

// The story's pages: only `bos` for a year without messages; otherwise every
// page, leaving out hizli, cevabim, baslat and yeni when their figure is absent.
std::vector<RecapSayfa> sayfalar(const YilOzeti&);

// One element of a page. Roles, each at most once per page unless noted:
//   "bosluk"    flexible empty space (metin empty)
//   "ikon"      a symbol on its own; metin is the symbol name, e.g. "bolt.fill"
//   "baslik"    the page's headline
//   "buyuk"     the page's big figure or name
//   "sayac"     the counting number of `toplam`; sayi is its target, metin its final text
//   "ikinci"    the bold line right under the big one (or the only text of `bos`)
//   "alt"       the lower line (title 3); also the "not enough data" text
//   "karsi"     a comparison with the previous year (may repeat)
//   "yillar"    bos: the label over the earlier years that have messages
//   "kucuk"     small print (callout); may carry an icon
//   "dipnot"    the smallest print (giris: the trademark line)
//   "resim"     where the page's picture goes (`SayfaMetni::resim`)
//   "satirlar"  where `SayfaMetni::satirlar` go (ilk5, yeni)
//   "sutunlar"  where `SayfaMetni::sutunlar` go (medya)
//   "kart"      where the summary card goes (kart), followed by the page's
//               controls: "anahtarAdlar", "anahtarGrupAdi", "kaydet", "paylas"
// `ikon` is an optional symbol shown before the text (e.g. "clock.fill"); on
// "karsi" lines that tell a change it is the change's arrow.
// Each page's own sizes and weights follow from (page, role).
struct Parca {
    std::string rol;
    std::string metin;
    std::string ikon;
    int64_t sayi = 0;
    bool operator==(const Parca&) const = default;
};

// A row of ilk5 (sira "1".."5", ad, deger "123 messages"), of yeni (ikon
// "sparkle", ad, deger "123") or of a media column (deger = the count,
// ad = the kind's name, ikon = the kind's symbol). ilk5 and media rows carry
// their bar: `pay`, 0..1 of the page's largest count; ilk5 rows also the
// letters of the person's avatar (`basHarf`, empty for someone unnamed).
struct SayfaSatiri {
    std::string sira, ad, deger, ikon;
    double pay = 0;
    std::string basHarf;
    bool operator==(const SayfaSatiri&) const = default;
};

// The one picture of a page, with the figures it draws. By `tur`:
//   "aylar"    toplam: the year's messages by month; etiketler the short month
//              names, vurgu the busiest month
//   "saatler"  gun: the year's messages by hour; etiketler the hours, vurgu
//              the busiest
//   "avatar"   birinci: the person's letters (etiket) ringed by their share (pay)
//   "halka"    grup: the share of the group's messages that were mine (pay)
//   "olcek"    hizli, cevabim: a reply time on a scale from a minute to two
//              days (pay 0..1, logarithmic); etiketler the scale's two ends
//   "iki"      baslat: my share of the starts (pay) against theirs;
//              etiketler the two percentages
struct Resim {
    std::string tur;
    std::vector<int64_t> sayilar;
    std::vector<std::string> etiketler;
    std::string etiket;
    int vurgu = -1;
    double pay = 0;
    bool operator==(const Resim&) const = default;
};

// A media column: its title over five rows (photos, videos, voice, stickers, documents).
struct Sutun {
    std::string baslik;
    std::vector<SayfaSatiri> satirlar;
    bool operator==(const Sutun&) const = default;
};

struct SayfaMetni {
    RecapSayfa sayfa = RecapSayfa::bos;
    std::vector<Parca> parcalar;  // top to bottom
    std::vector<SayfaSatiri> satirlar;
    std::vector<Sutun> sutunlar;
    std::optional<Resim> resim;
};

// The texts of one page; people and groups named through Ad with `gizle`.
SayfaMetni sayfaMetni(RecapSayfa, const YilOzeti&, const Veri&, bool gizle);

// The shareable summary card. Labels are already upper-cased for the locale.
struct OzetKarti {
    struct Bilgi {
        std::string etiket, deger;
        bool operator==(const Bilgi&) const = default;
    };
    bool operator==(const OzetKarti&) const = default;
    std::string ikon;    // header symbol
    std::string yil;     // header year, the locale's digits without grouping
    std::string toplam;  // integer text of the year's messages
    std::string mesaj;   // the word under the total
    std::string kisilerBaslik;
    std::vector<SayfaSatiri> kisiler;  // up to three rows: sira "1".., ad (with names hidden: the count)
    // The person of the year: etiket the label, ad the name and basHarf the
    // avatar's letters (both empty with names hidden),
    // deger "1,234 messages together". Absent in a year without people.
    struct Birinci {
        std::string etiket, ad, basHarf, deger;
        bool operator==(const Birinci&) const = default;
    };
    std::optional<Birinci> birinci;
    Bilgi kisilik, saat;
    std::string kisilikIkon;    // the personality's symbol
    std::optional<Bilgi> grup;  // only when the year has a group
    std::string imza;
    std::string ornek;  // the footer's note on a card of the sample data, else empty
};

// The story's switches, as the recap window starts with them, and whether it
// tells the sample data.
struct HikayeAyarlari {
    bool adlariGizle = false;
    bool kartAdlar = false;
    bool kartGrupAdi = false;
    bool ornek = false;
};

// The card of the story's switches: people by name (kartAdlar) or else by
// initials, the group by name (kartGrupAdi) or else as "A group". The
// hide-names mode overrides both and names nobody, not even by initials.
OzetKarti ozetKarti(const YilOzeti&, const Veri&, const HikayeAyarlari&);

// The personality's title, explanation and symbol.
namespace kisilikGorunum {
std::string ad(Kisilik);
std::string aciklama(Kisilik);
const char* ikon(Kisilik);
}  // namespace kisilikGorunum

// The whole story as terminal text: every page in order with its texts, the
// card last, for `orlivo-rapor --hikaye`.
// `yillar`: the years with messages, listed on an empty year's page.
std::string hikayeMetni(const YilOzeti&, const Veri&, const HikayeAyarlari& = {}, const std::vector<int>& yillar = {});

// The years before `yil` in a newest-first list of years with messages.
std::vector<int> oncekiYillar(const std::vector<int>& yillar, int yil);

}  // namespace orlivo
