// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/RecapDurumu.h"

#include <algorithm>

// Stores the page as asked for and clamps it when it is read: with sayfa_ 9 and 5 pages,
// gosterilen() is 4 and git(-1) goes to 3. The count is kept at 1 or more, so the clamp's upper
// bound never falls below 0.
void RecapDurumu::setSayfa(int s) {
    if (s == sayfa_) return;
    sayfa_ = s;
    emit sayfaDegisti();
}

void RecapDurumu::setSayfaSayisi(int n) {
    n = std::max(n, 1);
    if (n == sayfaSayisi_) return;
    sayfaSayisi_ = n;
    emit sayfaDegisti();
}

int RecapDurumu::gosterilen() const { return std::clamp(sayfa_, 0, sayfaSayisi_ - 1); }

bool RecapDurumu::git(int adim) {
    const int yeni = std::clamp(gosterilen() + adim, 0, sayfaSayisi_ - 1);
    if (yeni == sayfa_) return false;
    setSayfa(yeni);
    return true;
}
