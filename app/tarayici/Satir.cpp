/*
 * Wraps core targets and ranked rows in variants for QML, with each target passing through
 * hedefDegeri so that rows and single targets carry the same type.
 */
#include "Satir.h"

#include "Hedef.h"

namespace orlivo {

// The leading :: picks the global Hedef, since a bare Hedef here is the core type.
QVariant hedefDegeri(const Hedef& hedef) { return QVariant::fromValue(::Hedef(hedef)); }

QVariant kisiHedefi(int64_t kisi) { return hedefDegeri(Hedef::kisi(kisi)); }
QVariant grupHedefi(int64_t grup) { return hedefDegeri(Hedef::grup(grup)); }

QVariantMap satirHaritasi(const SiraSatiri& satir, int sira, double oran) {
    return {{QStringLiteral("sira"), sira},
            {QStringLiteral("ad"), qs(satir.ad)},
            {QStringLiteral("etiket"), qs(satir.etiket)},
            {QStringLiteral("deger"), satir.deger},
            {QStringLiteral("oran"), oran},
            {QStringLiteral("hedef"), hedefDegeri(satir.hedef)}};
}

}  // namespace orlivo
