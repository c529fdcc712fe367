#include "SiraListesi.h"

#include "Bicim.h"
#include "Satir.h"

using namespace orlivo;

SiraListesi::SiraListesi(Satirlar satirlar, QObject* parent)
    : QObject(parent), satirlar_(std::make_shared<const Satirlar>(std::move(satirlar))) {}

QString SiraListesi::sayiMetni() const { return qs(Bicim::sayi(static_cast<double>(sayi()))); }

QVariantList SiraListesi::ilk(int adet) const {
    QVariantList sonuc;
    const auto& s = *satirlar_;
    const size_t n = std::min(s.size(), static_cast<size_t>(std::max(adet, 0)));
    for (size_t i = 0; i < n; ++i)
        sonuc.append(satirHaritasi(s[i], static_cast<int>(i) + 1, oran(s[i].deger, s[0].deger)));
    return sonuc;
}
