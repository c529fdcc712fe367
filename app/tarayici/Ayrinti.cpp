// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tarayici/Ayrinti.h"

// Keeps one page's figures in step with its browser: every setter that changes something runs
// yenile before its own signal, so handlers already read the new figures.
void Ayrinti::setTarayici(Tarayici* t) {
    if (t == tarayici_) return;
    if (tarayici_) disconnect(tarayici_, nullptr, this, nullptr);
    tarayici_ = t;
    if (t) connect(t, &Tarayici::degisti, this, &Ayrinti::yenile);
    yenile();
    emit tarayiciDegisti();
}

void Ayrinti::setGrup(bool grup) {
    if (grup == grup_) return;
    grup_ = grup;
    yenile();
    emit hedefDegisti();
}

void Ayrinti::setNo(int no) {
    if (no == no_) return;
    no_ = no;
    yenile();
    emit hedefDegisti();
}

void Ayrinti::yenile() {
    // The kind not shown is reset to a default value, so switching from a person to a group leaves
    // no old figures behind.
    kisiBilgisi_ = tarayici_ && !grup_ ? tarayici_->kisiAyrinti(no_) : KisiAyrintisiDegeri();
    grupBilgisi_ = tarayici_ && grup_ ? tarayici_->grupAyrinti(no_) : GrupAyrintisiDegeri();
    emit bilgiDegisti();
}
