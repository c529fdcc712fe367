// How ranked-list rows and navigation targets look to QML.
#pragma once

#include <QString>
#include <algorithm>
#include <QVariantMap>

#include "Analiz.h"
#include "Model.h"

namespace orlivo {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }

// {"tur": "kisi" | "grup", "no": index}: the shape Uygulama.secim takes.
QVariantMap hedefHaritasi(const Hedef& hedef);
QVariantMap kisiHedefi(int64_t kisi);
QVariantMap grupHedefi(int64_t grup);

// Bar length of a row: its value against the top of the ranking, never against less than 1.
inline double oran(double deger, double ilkDeger) { return deger / std::max(1.0, ilkDeger); }

// {sira, ad, etiket, deger, oran, hedef}
QVariantMap satirHaritasi(const SiraSatiri& satir, int sira, double oran);

}  // namespace orlivo
