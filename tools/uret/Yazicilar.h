// The three files of a client folder.
#pragma once

#include <string>
#include <vector>

#include "Akis.h"
#include "Dunya.h"
#include "Zar.h"

namespace uret {

void sohbetDeposuYaz(const std::string& yol, const Dunya& dunya, const std::vector<Olay>& olaylar, Zar& zar);
void rehberYaz(const std::string& yol, const Dunya& dunya, Zar& zar);
void tercihYaz(const std::string& yol, const Dunya& dunya);

}  // namespace uret
