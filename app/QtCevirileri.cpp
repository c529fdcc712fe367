#include "QtCevirileri.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstring>

#include "Dil.h"

namespace {

// The system's Qt catalogues leave two labels of Qt Quick's own file dialog
// untranslated; the recap's tables have them.
class DialogCevirisi : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* baglam, const char* kaynak, const char* = nullptr, int = -1) const override {
        if (std::strcmp(baglam, "FileDialog") != 0) return {};
        if (std::strcmp(kaynak, "File name") == 0) return metin(orlivo::K::dialogDosyaAdi);
        if (std::strcmp(kaynak, "Filter") == 0) return metin(orlivo::K::dialogFiltre);
        return {};
    }
    bool isEmpty() const override { return false; }

private:
    static QString metin(orlivo::K anahtar) { return QString::fromStdString(orlivo::Dil::t(anahtar)); }
};

}  // namespace

QString qtDilAdi(const QString& dil) {
    if (dil == QLatin1String("zh-Hans")) return QStringLiteral("zh_CN");
    if (dil == QLatin1String("zh-Hant")) return QStringLiteral("zh_TW");
    if (dil == QLatin1String("pt")) return QStringLiteral("pt_BR");
    return dil;
}

void qtCevirileriniKur(QCoreApplication& app, const QString& dil) {
    // Installed first, so that it is asked last: Qt's own catalogues win.
    QCoreApplication::installTranslator(new DialogCevirisi(&app));
    const QString klasor = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* katalog : {"qtbase", "qtdeclarative"}) {
        auto* ceviri = new QTranslator(&app);
        // English has no catalogue to load; a missing one leaves Qt's English.
        if (ceviri->load(QStringLiteral("%1_%2").arg(QLatin1String(katalog), qtDilAdi(dil)), klasor))
            QCoreApplication::installTranslator(ceviri);
        else
            delete ceviri;
    }
}
