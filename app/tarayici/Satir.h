// How ranked-list rows and navigation targets look to QML.
#pragma once

#include <QString>
#include <algorithm>
#include <QVariantMap>

#include "Analiz.h"
#include "Model.h"

namespace orlivo {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }

// A target for QML, a ::Hedef in a variant: the shape Uygulama.secim takes.
QVariant hedefDegeri(const Hedef& hedef);
QVariant kisiHedefi(int64_t kisi);
QVariant grupHedefi(int64_t grup);

// Bar length of a row: its value against the top of the ranking, never against less than 1.
inline double oran(double deger, double ilkDeger) { return deger / std::max(1.0, ilkDeger); }

// {sira, ad, etiket, deger, oran, hedef}
QVariantMap satirHaritasi(const SiraSatiri& satir, int sira, double oran);

}  // namespace orlivo
