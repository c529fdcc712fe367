// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/UygulamayaBagli.h"

void UygulamayaBagli::setUygulama(Uygulama* u) {
    if (u == uygulama_) return;
    // Otherwise the former object's signals would still reach this one.
    if (uygulama_) disconnect(uygulama_, nullptr, this, nullptr);
    uygulama_ = u;
    if (u) baglan(*u);
    // Comes before the signal, so that its listeners find results already taken from `u`.
    uygulamadanAl();
    emit uygulamaDegisti();
}
