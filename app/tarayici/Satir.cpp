#include "Satir.h"

namespace orlivo {

QVariantMap hedefHaritasi(const Hedef& hedef) {
    return {{QStringLiteral("tur"), hedef.tur == Hedef::Tur::kisi ? QStringLiteral("kisi")
                                                                  : QStringLiteral("grup")},
            {QStringLiteral("no"), static_cast<qint64>(hedef.no)}};
}

QVariantMap kisiHedefi(int64_t kisi) { return hedefHaritasi(Hedef::kisi(kisi)); }
QVariantMap grupHedefi(int64_t grup) { return hedefHaritasi(Hedef::grup(grup)); }

QVariantMap satirHaritasi(const SiraSatiri& satir, int sira, double oran) {
    return {{QStringLiteral("sira"), sira},
            {QStringLiteral("ad"), qs(satir.ad)},
            {QStringLiteral("etiket"), qs(satir.etiket)},
            {QStringLiteral("deger"), satir.deger},
            {QStringLiteral("oran"), oran},
            {QStringLiteral("hedef"), hedefHaritasi(satir.hedef)}};
}

}  // namespace orlivo
