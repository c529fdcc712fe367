// The figures behind the year recap, for one calendar year.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "Kisilik.h"
#include "Model.h"
#include "Takvim.h"

namespace orlivo {

struct KisiSayi {
    int64_t kisi = 0;  // person index, or chat index for enCokGruplar
    int64_t sayi = 0;
    bool operator==(const KisiSayi&) const = default;
};

struct YilOzeti {
    YilOzeti() = default;  // an empty year, for views and tests that fill fields
    YilOzeti(const Veri& veri, int yil, double simdi, const Takvim& takvim);

    static int ozetYili(double simdi, const Takvim& takvim);
    static std::vector<KisiSayi> ilk(const std::vector<int64_t>& sayilar, size_t n);
    static double ortanca(std::vector<double> degerler);

    int yil = 0;
    double kapsamBaslangic = 0, kapsamBitis = 0;
    bool veriYilBasindanOnce = false;
    int64_t toplam = 0, gonderilen = 0, gelen = 0, gunlukOrtalama = 0, birebirToplam = 0;
    std::vector<KisiSayi> enCokKisiler;
    double birinciKisiPayi = 0;
    std::vector<KisiSayi> enCokGruplar;
    double birinciGrupPayim = 0;
    std::optional<double> enYogunGun;
    int64_t enYogunGunMesaj = 0;
    int enYogunSaat = 0;
    double geceOranimBenim = 0;
    std::map<MesajTuru, int64_t> medyaGonderilen, medyaGelen;
    std::optional<KisiSayi> enCokMedyaGonderen;
    std::optional<int64_t> enHizliCevapVeren;
    std::optional<double> enHizliCevapSuresi, benimOrtancaCevabim, benimOrtalamaCevabim, baslatmaPayim;
    double grupPayim = 0, medyaPayim = 0, gonderdigimPay = 0;
    std::vector<KisiSayi> yeniDostlar;
    Kisilik kisilik = Kisilik::sohbetUstasi;
};

}  // namespace orlivo
