// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Metin.h"

#include <string>
#include <vector>

#include "metin/Diller.h"
#include "metin/Kirma.h"
#include "metin/Sayi.h"

using namespace orlivo;

void Metin::dilSec(const QStringList& tercihler) {
    std::vector<std::string> diller;
    for (const QString& t : tercihler) diller.push_back(t.toStdString());
    dil::ayarla(dil::sec(diller));
}

namespace {

QString doldur(std::string (*metin)(MetinAnahtari), const QString& anahtar, const QStringList& argumanlar) {
    const std::optional<MetinAnahtari> bulunan = metinAnahtari::hamDegerden(anahtar.toStdString());
    if (!bulunan) return anahtar;
    std::vector<std::string> args;
    for (const QString& a : argumanlar) args.push_back(a.toStdString());
    return QString::fromStdString(dil::doldur(metin(*bulunan), args));
}

}  // namespace

QString Metin::t(const QString& anahtar, const QStringList& argumanlar) const {
    // Japanese and Chinese words are held together for the line breaker.
    return QString::fromStdString(
        kirma::kelimeleriTut(doldur(dil::t, anahtar, argumanlar).toStdString(), dil::secili()));
}

QString Metin::turkce(const QString& anahtar, const QStringList& argumanlar) const {
    return doldur(dil::turkce, anahtar, argumanlar);
}

QString Metin::tam(qint64 sayi) const { return QString::fromStdString(sayi::tam(sayi)); }

QString Metin::yalin(qint64 sayi) const { return QString::fromStdString(sayi::yalin(sayi)); }

QString Metin::yalit(const QString& parca) const {
    if (!sagdanSola()) return parca;
    // Whole on its line too: no break at its spaces or after its slashes, so
    // a wrapped sentence never leaves half a path on one line and half on the next.
    QString butun = parca;
    butun.replace(QLatin1Char(' '), QChar(0x00A0)).replace(QLatin1Char('/'), QStringLiteral("/\u2060"));
    return QChar(0x2068) + butun + QChar(0x2069);
}

void Metin::dilAyarla(const QString& kod) {
    dil::ayarla(kod.toStdString());
    emit dilDegisti();
}

QString Metin::dil() { return QString::fromStdString(dil::secili()); }

bool Metin::sagdanSola() { return dil::bilgi(dil::secili()).sagdanSola; }
