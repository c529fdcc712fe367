// The tables beyond English and Turkish, one source file each.
#pragma once

#include "Dil.h"

namespace orlivo::dil {
const Tablo& de();
const Tablo& fr();
const Tablo& es();
const Tablo& it();
const Tablo& pt();
const Tablo& nl();
const Tablo& pl();
const Tablo& ru();
const Tablo& ja();
const Tablo& ko();
const Tablo& zhHans();
const Tablo& zhHant();
const Tablo& ar();
}  // namespace orlivo::dil
