// Short Turkish texts for counts, durations and ages.
#pragma once

#include <string>

namespace orlivo::Bicim {

std::string sayi(double sayi);   // 1234567 -> "1.234.567", truncated
std::string sure(double saniye); // "5 dk", "2 saat", rounded
std::string once(double saniye); // "bugün", "3 gün önce", truncated

}  // namespace orlivo::Bicim
