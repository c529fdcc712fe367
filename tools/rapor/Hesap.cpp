#include "Hesap.h"

#include "Okuyucu.h"
#include "Sayi.h"

namespace rapor {

Hesap::Hesap(const std::string& klasor, const Ayarlar& a, double simdi_) : simdi(simdi_), donem(a.donem) {
    auto [v, o] = orlivo::WhatsAppOkuyucu::oku(klasor, {}, simdi);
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
        const orlivo::Takvim& recap = orlivo::takvim::gregoryen();
        const int yil = a.yil.value_or(orlivo::YilOzeti::ozetYili(simdi, recap));
        yilOzeti = orlivo::YilOzeti::karsilastirmali(veri, yil, simdi, recap);
        if (a.hikaye && yilOzeti->toplam == 0)
            yillar = orlivo::YilOzeti::yillar(orlivo::Analiz(veri, std::nullopt, simdi, takvim));
    }
}

}  // namespace rapor
