// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/QtCevirileri.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstring>
#include <string>
#include <vector>

#include "metin/Diller.h"

namespace {

// A few of Qt's own texts answered from Orlivo's tables, in one language.
class OrlivoCevirisi : public QTranslator {
public:
    struct Metin {
        const char* baglam;
        const char* kaynak;
        orlivo::MetinAnahtari anahtar;
    };
    OrlivoCevirisi(QObject* sahip, std::string dil, std::vector<Metin> metinler)
        : QTranslator(sahip), dil_(std::move(dil)), metinler_(std::move(metinler)) {}

    QString translate(const char* baglam, const char* kaynak, const char* = nullptr, int = -1) const override {
        for (const Metin& m : metinler_)
            if (std::strcmp(baglam, m.baglam) == 0 && std::strcmp(kaynak, m.kaynak) == 0)
                return QString::fromStdString(orlivo::dil::dilde(dil_, m.anahtar));
        return {};
    }
    bool isEmpty() const override { return false; }

private:
    std::string dil_;
    std::vector<Metin> metinler_;
};

}  // namespace

QString qtDilAdi(const QString& dil) { return QString::fromLatin1(orlivo::dil::bilgi(dil.toStdString()).qtKatalogu); }

void qtCevirileriniKur(QCoreApplication& app, const QString& dil) {
    const std::string kod = dil.toStdString();
    // Translators are asked newest first. The system's catalogues leave two
    // labels of Qt Quick's file dialog untranslated: installed first, the
    // tables answer them last, after Qt's catalogues.
    QCoreApplication::installTranslator(
        new OrlivoCevirisi(&app, kod,
                           {{"FileDialog", "File name", orlivo::MetinAnahtari::dialogDosyaAdi},
                            {"FileDialog", "Filter", orlivo::MetinAnahtari::dialogFiltre}}));
    const QString klasor = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* katalog : {"qtbase", "qtdeclarative"}) {
        auto* ceviri = new QTranslator(&app);
        // English has no catalogue to load; a missing one leaves Qt's English.
        if (ceviri->load(QStringLiteral("%1_%2").arg(QLatin1String(katalog), qtDilAdi(dil)), klasor))
            QCoreApplication::installTranslator(ceviri);
        else delete ceviri;
    }
    // One word for Cancel in every dialog: the tables' own, asked before Qt's
    // catalogues (Turkish Qt says "İptal" where Orlivo says "Vazgeç").
    QCoreApplication::installTranslator(
        new OrlivoCevirisi(&app, kod, {{"QPlatformTheme", "Cancel", orlivo::MetinAnahtari::vazgec}}));
}
