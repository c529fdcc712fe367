// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tarayici/SiraFiltresi.h"

#include "core/Arama.h"
#include "app/tarayici/SiraSatiriDegeri.h"

using namespace orlivo;

// Takes over the list's rows and folds their names once, so that later filter edits search ready
// text instead of folding every name again.
void SiraFiltresi::setListe(SiraListesi* liste) {
    if (liste == liste_) return;
    liste_ = liste;
    // Sharing the rows, not just pointing at the list, keeps data() working after the list object
    // is deleted.
    satirlar_ = liste ? liste->satirlar() : nullptr;
    katlanmisAdlar_.clear();
    if (satirlar_) {
        katlanmisAdlar_.reserve(satirlar_->size());
        // Entry i belongs to row i of satirlar_; yenile() and data() rely on the two staying
        // parallel.
        for (const auto& s : *satirlar_) katlanmisAdlar_.push_back(Arama::normalle(s.ad));
    }
    yenile();
    emit listeDegisti();
}

void SiraFiltresi::setFiltre(const QString& filtre) {
    if (filtre == filtre_) return;
    filtre_ = filtre;
    yenile();
    emit filtreDegisti();
}

void SiraFiltresi::setSinir(int sinir) {
    if (sinir == sinir_) return;
    sinir_ = sinir;
    yenile();
    emit sinirDegisti();
}

// Rebuilds the visible positions inside a model reset, so attached views drop their old rows and
// read again.
void SiraFiltresi::yenile() {
    beginResetModel();
    gorunen_.clear();
    // The filter is folded like the names, otherwise the plain substring search would miss
    // matches.
    const std::string aranan = Arama::normalle(filtre_.toStdString());
    // A negative limit counts as 0 and shows no rows.
    const auto sinir = static_cast<size_t>(std::max(sinir_, 0));
    // Scanning stops once the limit is reached, so the matches kept are the highest placed ones.
    for (size_t i = 0; i < katlanmisAdlar_.size() && gorunen_.size() < sinir; ++i)
        if (aranan.empty() || katlanmisAdlar_[i].find(aranan) != std::string::npos) gorunen_.push_back(i);
    endResetModel();
    emit countDegisti();
}

int SiraFiltresi::rowCount(const QModelIndex& ust) const {
    return ust.isValid() ? 0 : static_cast<int>(gorunen_.size());
}

QVariant SiraFiltresi::data(const QModelIndex& index, int rol) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    // From visible row to position in the whole list: if the first match sits at position 41, row
    // 0 shows rank 42.
    const size_t no = gorunen_[static_cast<size_t>(index.row())];
    const auto& s = (*satirlar_)[no];
    // The bar is measured against the top of the whole list, so filtering doesn't rescale it.
    const SiraSatiriDegeri satir{static_cast<int>(no) + 1, qs(s.ad), qs(s.etiket),
                                 oran(s.deger, satirlar_->front().deger), HedefDegeri(s.hedef)};
    switch (rol) {
        case SatirRol: return QVariant::fromValue(satir);
        case SiraRol: return satir.sira;
        case AdRol: return satir.ad;
        case EtiketRol: return satir.etiket;
        case OranRol: return satir.oran;
        case HedefRol: return QVariant::fromValue(satir.hedef);
        default: return {};
    }
}

QHash<int, QByteArray> SiraFiltresi::roleNames() const {
    return {{SatirRol, "satir"},   {SiraRol, "sira"}, {AdRol, "ad"},
            {EtiketRol, "etiket"}, {OranRol, "oran"}, {HedefRol, "hedef"}};
}
