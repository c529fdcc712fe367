// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Statistics of one period over a loaded Veri: one pass over the messages,
// then ranked lists and details computed on demand from the counters.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Model.h"
#include "core/Ortak.h"
#include "core/Takvim.h"

namespace orlivo {

// Thresholds of the analysis.
namespace esik {
inline constexpr double sohbetAraligi = 21600;  // silence that starts a new conversation
inline constexpr int64_t enAzSohbet = 10;
inline constexpr double cevapSiniri = 43200;  // longest gap after my message that is a reply
inline constexpr int64_t enAzCevap = 10;
inline constexpr double sessizlikGunu = 180;
inline constexpr int64_t sessizlikOncesiEnAz = 100;
inline constexpr double oluGrupGunu = 180;
inline constexpr int64_t okuyucuEnAz = 30;
inline constexpr int64_t tekTarafliEnAz = 30;
inline constexpr double tekTarafliPay = 0.75;
inline constexpr int64_t ilkYilEnAz = 100;  // messages that make a year the start of the data
}  // namespace esik

// One row of a ranked list.
struct SiraSatiri {
    Hedef hedef;
    std::string ad;
    double deger = 0;
    std::string etiket;
    bool operator==(const SiraSatiri&) const = default;
};

// The counters of the pass over every message of the period.
struct AnalizSayaclari {
    using IsiHaritasi = std::array<std::array<int64_t, 24>, 7>;  // Monday = row 0
    struct Yil {
        int64_t benden = 0, gelen = 0;
        bool operator==(const Yil&) const = default;
    };

    std::vector<int64_t> birebirBenden, birebirOndan, medyaOndan, grupMesajiOndan, grupMedyaOndan;
    std::vector<int64_t> grupToplam, grupBenden, grupMedya;
    IsiHaritasi isiHaritasi{}, isiHaritasiBenim{};
    std::map<int64_t, Yil> yillar;
    int64_t toplamMesaj = 0, toplamBenden = 0, toplamMedya = 0;

    void boyutla(size_t kisiSayisi, size_t sohbetSayisi);
    void ekle(const AnalizSayaclari& diger);  // the same size
    bool operator==(const AnalizSayaclari&) const = default;
};

class Analiz : public AnalizSayaclari {
public:
    Analiz(const Veri& veri, std::optional<double> baslangic, double simdi, const Takvim& takvim);

    // The analysed dataset. Not owned: it outlives every Analiz built on it.
    const Veri& veri() const { return *veri_; }

    std::optional<double> baslangic;
    double simdi = 0;
    std::vector<int64_t> benBaslattim, oBaslatti;
    std::vector<std::vector<double>> cevapSureleri;

    bool donemde(double tarih) const { return (!baslangic || *baslangic <= tarih) && tarih <= simdi; }
    std::optional<double> ortancaCevap(size_t kisi) const;
    // The first calendar year in `yillar` with at least esik::ilkYilEnAz messages.
    std::optional<int> ilkYil() const;
    // The run of a chat's messages that lies in the period (the slice is time-sorted).
    std::span<const Mesaj> donemdeki(size_t sohbet) const;

    // Ranked lists: a new array on each call.
    std::vector<SiraSatiri> enCokYazistigin() const;
    std::vector<SiraSatiri> sanaEnCokYazan() const;
    std::vector<SiraSatiri> seninEnCokYazdigin() const;
    std::vector<SiraSatiri> tekTarafli() const;
    std::vector<SiraSatiri> sohbetiBaslatan() const;
    std::vector<SiraSatiri> enHizliCevapVeren() const;
    std::vector<SiraSatiri> sessizlesenler() const;
    std::vector<SiraSatiri> enCokMedyaGonderen() const;
    std::vector<SiraSatiri> gruplaraEnCokMedyaAtan() const;
    std::vector<SiraSatiri> gruplardaEnCokKonusan() const;
    std::vector<SiraSatiri> enCokOrtakGrup() const;
    std::vector<SiraSatiri> enAktifGruplar() const;
    std::vector<SiraSatiri> seninEnCokKonustugunGruplar() const;
    std::vector<SiraSatiri> enCokMedyaGrup() const;
    std::vector<SiraSatiri> yalnizOkuyucuGruplar() const;
    std::vector<SiraSatiri> oluGruplar() const;

    // Every ranked list by the name pages and the report know it, in display order.
    struct Liste {
        const char* ad;
        std::vector<SiraSatiri> (Analiz::*satirlar)() const;
    };
    static const std::span<const Liste> listeler;

    struct KisiAyrinti {
        int64_t benden = 0, ondan = 0, medyaOndan = 0, grupMesaji = 0;
        std::optional<double> ilkMesaj, sonMesaj, ortancaCevap;
        int64_t benBaslattim = 0, oBaslatti = 0;
        std::vector<int64_t> ortakGruplar;
    };
    struct GrupAyrinti {
        int64_t toplam = 0, benden = 0, medya = 0, uyeSayisi = 0;
        std::optional<double> sonMesaj;
        std::vector<SiraSatiri> enCokKonusan, enCokMedyaGonderen;
    };
    // An index out of range gives an empty record.
    KisiAyrinti kisiAyrinti(size_t kisi) const;
    // Everyone's at once, in one pass over the chats: the records kisiAyrinti gives one by one.
    std::vector<KisiAyrinti> kisiAyrintilari() const;
    GrupAyrinti grupAyrinti(size_t grup) const;

    // The same counters over the same Veri (the same object) and period.
    bool operator==(const Analiz&) const = default;

private:
    void sayaclar(const Takvim& takvim);
    void sayaclar(size_t ilkSohbet, size_t sonSohbet, const Takvim& takvim, AnalizSayaclari& s) const;
    void sohbetBaslangiclari();
    void zamanCizelgesi(std::span<const Mesaj> mesajlar, size_t kisi);
    KisiAyrinti sayaclar(size_t kisi) const;  // the period counters of kisiAyrinti

    const Veri* veri_;
};

// The median: the mean of the middle two for an even count, 0 for none.
double ortanca(std::vector<double> degerler);

// Calls `kisiyle` for every person with a one-to-one chat, with their timeline: the
// messages of all their one-to-one chats, in chat order, then stable-sorted by time.
// With `paralel` people are taken on several threads at once, in no set order.
void birebirZamanlari(const Veri& veri, const std::function<void(size_t kisi, std::span<const Mesaj> zaman)>& kisiyle,
                      bool paralel = false);

// Sorts rows by deger (descending, or ascending when `artan`), then by siraAdi,
// keeping the given order of rows equal in both.
void siraya(std::vector<SiraSatiri>& satirlar, bool artan = false);

}  // namespace orlivo
