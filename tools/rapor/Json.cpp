// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/rapor/Json.h"

#include <string>

#include "core/Csv.h"

namespace rapor {

using nlohmann::json;
using namespace orlivo;

namespace {

// Converts the computed report into one JSON tree through small converters that raporJson puts
// together at the end. Absent optionals become null instead of missing keys, lists become arrays
// in their given order, and maps become objects with text keys. The converters only read the model
// and keep no state, so each can be changed alone as long as its keys stay the same for readers of
// the output.
template <class T>
json yoksaNull(const std::optional<T>& deger) {
    // Both branches are built as json because the conditional operator needs one common type.
    return deger ? json(*deger) : json(nullptr);
}

// Maps keyed by numbers become objects with decimal keys.
template <class M, class F>
json anahtarliNesne(const M& harita, F donustur) {
    // Starting from an explicit object makes an empty map print as {} instead of null.
    json j = json::object();
    // The default json type sorts object keys as text, so key 10 is printed before key 9 although
    // the map holds them in numeric order.
    for (const auto& [anahtar, deger] : harita) j[std::to_string(anahtar)] = donustur(deger);
    return j;
}

json okumaOzeti(const OkumaOzeti& o) {
    // The counts need no conversion, but anahtarliNesne expects a function, so this one hands each
    // number back unchanged.
    auto ayni = [](int64_t n) { return n; };
    return {{"rehberKisi", o.rehberKisi},
            {"kisi", o.kisi},
            {"kisiRehberden", o.kisiRehberden},
            {"kisiSohbetAdindan", o.kisiSohbetAdindan},
            {"kisiProfilAdindan", o.kisiProfilAdindan},
            {"kisiNumaradan", o.kisiNumaradan},
            {"kisiTaninmayan", o.kisiTaninmayan},
            {"birebir", o.birebir},
            {"grup", o.grup},
            {"grupAyrildimDurum", o.grupAyrildimDurum},
            {"grupAyrildimUyelik", o.grupAyrildimUyelik},
            {"grupAyrildimIkisi", o.grupAyrildimIkisi},
            {"benimKimlik", o.benimKimlik},
            {"mesaj", o.mesaj},
            {"grupMesajiGondereniBilinmeyen", o.grupMesajiGondereniBilinmeyen},
            {"sayilmayanTip", anahtarliNesne(o.sayilmayanTip, ayni)},
            {"ayniGruptaAyniAdFarkliKisi", o.ayniGruptaAyniAdFarkliKisi},
            {"yillar", anahtarliNesne(o.yillar, ayni)},
            {"degismezAcildi", o.degismezAcildi},
            {"kisiAdMesajdan", o.kisiAdMesajdan},
            {"kisiAdUyeden", o.kisiAdUyeden},
            {"tarihiGecersiz", o.tarihiGecersiz},
            {"kendiKimlikAyardan", o.kendiKimlikAyardan},
            {"kendiKimlikUyelikten", o.kendiKimlikUyelikten},
            {"kendiSohbetimAtlandi", o.kendiSohbetimAtlandi},
            {"rehberOkunamadi", o.rehberOkunamadi},
            {"mesajTablosu", o.mesajTablosu},
            {"eksikler", o.eksikler},
            {"tarihSirasiDigerDosyadan", o.tarihSirasiDigerDosyadan},
            {"tarihSirasiYerelden", o.tarihSirasiYerelden}};
}

json kisiler(const Veri& v) {
    // An explicit array keeps the output a list, [], even when there is nobody to write.
    json j = json::array();
    for (const Kisi& k : v.kisiler)
        j.push_back({{"id", k.id}, {"anahtar", k.anahtar}, {"ad", k.ad}, {"rehberde", k.rehberde}});
    return j;
}

// `kisi` is written as null for a chat without one, so the key is there for groups and one-to-one
// chats alike.
json sohbetler(const Veri& v) {
    json j = json::array();
    for (const Sohbet& s : v.sohbetler)
        j.push_back({{"id", s.id},
                     {"grup", s.grup},
                     {"ad", s.ad},
                     {"kisi", yoksaNull(s.kisi)},
                     {"ayrildim", s.ayrildim},
                     {"uyeler", s.uyeler}});
    return j;
}

// Only counts leave the program here, never message rows: the total, and one size for each range
// of aralik() in its order.
json mesajlar(const Veri& v) {
    json basina = json::array();
    for (const Aralik& a : v.aralik()) basina.push_back(a.size());
    return {{"toplam", v.mesajlar().size()}, {"sohbetBasina", basina}};
}

// A single pair inside the outer braces becomes an object with one key, so number 7 of kind `kisi`
// gives {"kisi": 7} and any other kind gives {"grup": 7}. The key alone tells a reader which
// numbering the value belongs to.
json hedef(const Hedef& h) { return {{h.tur == Hedef::Tur::kisi ? "kisi" : "grup", h.no}}; }

// The position in the array is the rank; no rank is written. `deger` is the bare value and
// `etiket` the text that goes with it.
json satirlar(const std::vector<SiraSatiri>& liste) {
    json j = json::array();
    for (const SiraSatiri& s : liste)
        j.push_back({{"hedef", hedef(s.hedef)}, {"ad", s.ad}, {"deger", s.deger}, {"etiket", s.etiket}});
    return j;
}

json listeler(const Analiz& a) {
    json j = json::object();
    // Each table entry pairs a name with a pointer to a member function, called here on `a`.
    // csvYaz walks the same table, so a list added there appears in both outputs, and renaming one
    // changes both the JSON key and the CSV file name.
    for (const auto& [ad, liste] : Analiz::listeler) j[ad] = satirlar((a.*liste)());
    return j;
}

json analiz(const Analiz& a, Donem donem) {
    // Each year becomes a nested object, such as "2021": {"benden": 3, "gelen": 5}.
    json yillar = anahtarliNesne(a.yillar, [](const Analiz::Yil& y) {
        return json{{"benden", y.benden}, {"gelen", y.gelen}};
    });
    return {{"donem", orlivo::donem::vakaAdi(donem)},
            {"baslangic", yoksaNull(a.baslangic)},
            {"simdi", a.simdi},
            {"toplamMesaj", a.toplamMesaj},
            {"toplamBenden", a.toplamBenden},
            {"toplamMedya", a.toplamMedya},
            {"isiHaritasi", a.isiHaritasi},
            {"isiHaritasiBenim", a.isiHaritasiBenim},
            {"yillar", yillar},
            {"listeler", listeler(a)}};
}

json kisiOrtak(const std::vector<Arama::KisiOrtak>& liste) {
    json j = json::array();
    for (const auto& k : liste) j.push_back({{"kisi", k.kisi}, {"ortak", k.ortak}});
    return j;
}

// The entries carry no person id, so a reader can match them to people only by position. The order
// given by kisiAyrintilari must therefore be kept and no entry may be skipped.
json kisiAyrinti(const Analiz& a) {
    json j = json::array();
    for (const Analiz::KisiAyrinti& k : a.kisiAyrintilari()) {
        j.push_back({{"benden", k.benden},
                     {"ondan", k.ondan},
                     {"medyaOndan", k.medyaOndan},
                     {"grupMesaji", k.grupMesaji},
                     {"ilkMesaj", yoksaNull(k.ilkMesaj)},
                     {"sonMesaj", yoksaNull(k.sonMesaj)},
                     {"ortancaCevap", yoksaNull(k.ortancaCevap)},
                     {"benBaslattim", k.benBaslattim},
                     {"oBaslatti", k.oBaslatti},
                     {"ortakGruplar", k.ortakGruplar}});
    }
    return j;
}

// Keyed by chat id because one-to-one chats are left out: with chats 0 to 3, of which 1 and 3 are
// groups, the keys are "1" and "3". An array would lose that link.
json grupAyrinti(const Analiz& a) {
    json j = json::object();
    for (const Sohbet& s : a.veri().sohbetler) {
        if (!s.grup) continue;
        // The chat's id doubles as its index for the lookup, so it must not be negative; the cast
        // would turn that into a huge number.
        const Analiz::GrupAyrinti g = a.grupAyrinti(static_cast<size_t>(s.id));
        j[std::to_string(s.id)] = {{"toplam", g.toplam},
                                   {"benden", g.benden},
                                   {"medya", g.medya},
                                   {"uyeSayisi", g.uyeSayisi},
                                   {"sonMesaj", yoksaNull(g.sonMesaj)},
                                   {"enCokKonusan", satirlar(g.enCokKonusan)},
                                   {"enCokMedyaGonderen", satirlar(g.enCokMedyaGonderen)}};
    }
    return j;
}

json kisiSayi(const KisiSayi& k) { return {{"kisi", k.kisi}, {"sayi", k.sayi}}; }

json kisiSayilar(const std::vector<KisiSayi>& liste) {
    json j = json::array();
    for (const KisiSayi& k : liste) j.push_back(kisiSayi(k));
    return j;
}

// Only the kinds present in the map get a key, so a reader has to take a missing kind as zero.
json medya(const std::map<MesajTuru, int64_t>& sayilar) {
    json j = json::object();
    for (const auto& [tur, n] : sayilar) j[mesajTuru::vakaAdi(tur)] = n;
    return j;
}

// Null has two levels here: the whole value when there is no previous year, and single fields when
// that year exists but lacks the figure.
json oncekiYil(const std::optional<OncekiYil>& o) {
    if (!o) return nullptr;
    return {{"yil", o->yil},
            {"toplam", o->toplam},
            {"gonderilen", o->gonderilen},
            {"birinci", o->birinci ? kisiSayi(*o->birinci) : json(nullptr)},
            {"benimOrtancaCevabim", yoksaNull(o->benimOrtancaCevabim)},
            {"baslatmaPayim", yoksaNull(o->baslatmaPayim)}};
}

// Shares and averages are written as raw numbers, without the rounding or units a text output
// would add. When there is no busiest day `enYogunGun` is null, yet `enYogunGunMesaj` is still
// written as a number.
json yilOzeti(const YilOzeti& y) {
    return {{"yil", y.yil},
            {"kapsamBaslangic", y.kapsamBaslangic},
            {"kapsamBitis", y.kapsamBitis},
            {"veriYilBasindanOnce", y.veriYilBasindanOnce},
            {"toplam", y.toplam},
            {"gonderilen", y.gonderilen},
            {"gelen", y.gelen},
            {"gunlukOrtalama", y.gunlukOrtalama},
            {"birebirToplam", y.birebirToplam},
            {"enCokKisiler", kisiSayilar(y.enCokKisiler)},
            {"birinciKisiPayi", y.birinciKisiPayi},
            {"enCokGruplar", kisiSayilar(y.enCokGruplar)},
            {"birinciGrupPayim", y.birinciGrupPayim},
            {"enYogunGun", yoksaNull(y.enYogunGun)},
            {"enYogunGunMesaj", y.enYogunGunMesaj},
            {"enYogunSaat", y.enYogunSaat},
            {"aylar", y.aylar},
            {"saatler", y.saatler},
            {"geceOranimBenim", y.geceOranimBenim},
            {"medyaGonderilen", medya(y.medyaGonderilen)},
            {"medyaGelen", medya(y.medyaGelen)},
            {"enCokMedyaGonderen", y.enCokMedyaGonderen ? kisiSayi(*y.enCokMedyaGonderen) : json(nullptr)},
            {"enHizliCevapVeren", yoksaNull(y.enHizliCevapVeren)},
            {"enHizliCevapSuresi", yoksaNull(y.enHizliCevapSuresi)},
            {"benimOrtancaCevabim", yoksaNull(y.benimOrtancaCevabim)},
            {"benimOrtalamaCevabim", yoksaNull(y.benimOrtalamaCevabim)},
            {"baslatmaPayim", yoksaNull(y.baslatmaPayim)},
            {"grupPayim", y.grupPayim},
            {"medyaPayim", y.medyaPayim},
            {"gonderdigimPay", y.gonderdigimPay},
            {"yeniDostlar", kisiSayilar(y.yeniDostlar)},
            {"kisilik", kisilik::hamDeger(y.kisilik)},
            {"oncekiYil", oncekiYil(y.oncekiYil)}};
}

}  // namespace

json kaynak(const orlivo::Kaynak& k) {
    using T = orlivo::Kaynak::Tur;
    // The last branch catches every kind not named before it, so a new kind would be reported as
    // "klasor" until it gets its own branch. The backup date goes through csv::an and is text, or
    // null when absent.
    json j = {{"tur", k.tur == T::yedek         ? "yedek"
                      : k.tur == T::android     ? "android"
                      : k.tur == T::disaAktarim ? "disaAktarim"
                                                : "klasor"},
              {"yol", k.yol},
              {"yedekTarihi", k.yedekTarihi ? json(orlivo::csv::an(*k.yedekTarihi)) : json(nullptr)},
              {"istemci", k.istemci}};
    // The file count is written for exported chats only; for other kinds the key is missing, not
    // null.
    if (k.tur == T::disaAktarim) j["dosya"] = k.disaAktarimlar.size();
    return j;
}

// Needs a Hesap built for JSON output and not for the story: that request asks for the analysis,
// the search and a year, and `analiz`, `arama` and `yilOzeti` are dereferenced here without a
// check.
json raporJson(const Hesap& h, bool ayrinti) {
    json j = {{"kaynak", kaynak(h.kaynak)},
              {"okumaOzeti", okumaOzeti(h.ozet)},
              {"kisiler", kisiler(*h.veri)},
              {"sohbetler", sohbetler(*h.veri)},
              {"mesajlar", mesajlar(*h.veri)},
              {"analiz", analiz(*h.analiz, h.donem)},
              {"arama",
               {{"hicYazismadiklarim", kisiOrtak(h.arama->hicYazismadiklarim(2))},
                {"rehberdeOlmayanlar", kisiOrtak(h.arama->rehberdeOlmayanlar(2))}}},
              {"ilkYil", yoksaNull(h.ilkYil)},
              {"yilOzeti", yilOzeti(*h.yilOzeti)}};
    // Without `ayrinti` both keys are absent, so a reader must test for the key and not for null.
    if (ayrinti) {
        j["kisiAyrinti"] = kisiAyrinti(*h.analiz);
        j["grupAyrinti"] = grupAyrinti(*h.analiz);
    }
    return j;
}

}  // namespace rapor
