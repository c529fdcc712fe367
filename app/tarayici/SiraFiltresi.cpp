#include "SiraFiltresi.h"

#include <QLocale>

#include "Satir.h"

using namespace orlivo;

void SiraFiltresi::setListe(SiraListesi* liste) {
    if (liste == liste_) return;
    liste_ = liste;
    satirlar_ = liste ? liste->satirlar() : nullptr;
    kucukAdlar_.clear();
    if (satirlar_) {
        const QLocale yerel;
        kucukAdlar_.reserve(static_cast<qsizetype>(satirlar_->size()));
        for (const auto& s : *satirlar_) kucukAdlar_.append(yerel.toLower(qs(s.ad)));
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

void SiraFiltresi::yenile() {
    beginResetModel();
    gorunen_.clear();
    const QString aranan = QLocale().toLower(filtre_);
    const auto sinir = static_cast<size_t>(std::max(sinir_, 0));
    for (qsizetype i = 0; i < kucukAdlar_.size() && gorunen_.size() < sinir; ++i)
        if (aranan.isEmpty() || kucukAdlar_[i].contains(aranan))
            gorunen_.push_back(static_cast<size_t>(i));
    endResetModel();
    emit countDegisti();
}

int SiraFiltresi::rowCount(const QModelIndex& ust) const {
    return ust.isValid() ? 0 : static_cast<int>(gorunen_.size());
}

QVariant SiraFiltresi::data(const QModelIndex& index, int rol) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const size_t no = gorunen_[static_cast<size_t>(index.row())];
    const auto& s = (*satirlar_)[no];
    switch (rol) {
    case SiraRol: return static_cast<int>(no) + 1;
    case AdRol: return qs(s.ad);
    case EtiketRol: return qs(s.etiket);
    case OranRol: return oran(s.deger, satirlar_->front().deger);
    case HedefRol: return hedefDegeri(s.hedef);
    default: return {};
    }
}

QHash<int, QByteArray> SiraFiltresi::roleNames() const {
    return {{SiraRol, "sira"}, {AdRol, "ad"}, {EtiketRol, "etiket"}, {OranRol, "oran"},
            {HedefRol, "hedef"}};
}
