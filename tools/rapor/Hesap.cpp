#include "Hesap.h"

#include <cmath>
#include <ctime>

#include "Okuyucu.h"
#include "Takvim.h"

namespace rapor {

Hesap::Hesap(const std::string& klasor, const Ayarlar& a, double simdi_)
    : simdi(simdi_), donem(a.donem), kaynak(orlivo::WhatsAppOkuyucu::kaynakBul(klasor)) {
    auto [v, o] = orlivo::WhatsAppOkuyucu::oku(kaynak, {}, simdi);
    veri = std::move(v);
    ozet = std::move(o);
    const orlivo::Takvim takvim = orlivo::Takvim::kullanici();
    if (!a.hikaye) analiz.emplace(veri, orlivo::donem::baslangic(donem, simdi), simdi, takvim);
    if (a.json) {
        if (donem != Donem::tum) tumZamanlar.emplace(veri, std::nullopt, simdi, takvim);
        arama.emplace(veri);
        ilkYil = tumAnaliz().ilkYil();
    }
    if (a.json || a.hikaye) {
        const orlivo::Takvim& recap = orlivo::Takvim::gregoryen();
        const int yil = a.yil.value_or(orlivo::YilOzeti::ozetYili(simdi, recap));
        yilOzeti = orlivo::YilOzeti::karsilastirmali(veri, yil, simdi, recap);
        if (a.hikaye && yilOzeti->toplam == 0)
            yillar = orlivo::YilOzeti::yillar(orlivo::Analiz(veri, std::nullopt, simdi, takvim));
    }
}

std::string isoTarih(double saniye) {
    const auto t = static_cast<std::time_t>(std::floor(saniye));
    std::tm utc{};
    gmtime_r(&t, &utc);
    char metin[32];
    std::strftime(metin, sizeof metin, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return metin;
}

}  // namespace rapor
