// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How many threads the read and the analysis use, and running work on them.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace orlivo::paralel {

// The cores, at most 8, unless fixed with ayarla. 1 is the single-threaded path.
int iplikSayisi();
void ayarla(int iplik);  // 0 or less: back to the default

// Runs is(i, iplikNo) once for every i in [0, isSayisi) on at most `iplik`
// threads, the calling one included, and on fewer when no more can start;
// iplikNo is in [0, iplik). Jobs are taken in ascending order as threads become free. The first exception is rethrown
// here once every thread has stopped; jobs not yet started are then skipped.
void calistir(size_t isSayisi, size_t iplik, const std::function<void(size_t is, size_t iplikNo)>& is);

// Cuts [0, agirliklar.size()) into at most `parca` contiguous blocks of about equal
// weight; gives the block starts, then the end.
std::vector<size_t> bloklar(const std::vector<size_t>& agirliklar, size_t parca);

}  // namespace orlivo::paralel
