#include "Metin.h"

#include <string>
#include <vector>

#include "Dil.h"
#include "Sayi.h"

using namespace orlivo;

void Metin::dilSec(const QStringList& tercihler) {
    std::vector<std::string> diller;
    for (const QString& t : tercihler) diller.push_back(t.toStdString());
    Dil::ayarla(Dil::sec(diller));
}

QString Metin::t(const QString& anahtar, const QStringList& argumanlar) const {
    const std::optional<K> bulunan = k::hamDegerden(anahtar.toStdString());
    if (!bulunan) return anahtar;
    std::vector<std::string> args;
    for (const QString& a : argumanlar) args.push_back(a.toStdString());
    return QString::fromStdString(args.empty() ? Dil::t(*bulunan) : Dil::t(*bulunan, args));
}

QString Metin::tam(qint64 sayi) const { return QString::fromStdString(Sayi::tam(sayi)); }

QString Metin::yalin(qint64 sayi) const { return QString::fromStdString(Sayi::yalin(sayi)); }

void Metin::dilAyarla(const QString& kod) {
    Dil::ayarla(kod.toStdString());
    emit dilDegisti();
}

QString Metin::dil() { return QString::fromStdString(Dil::secili()); }

bool Metin::sagdanSola() { return Dil::secili() == "ar"; }
