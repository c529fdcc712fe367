// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Secenekler.h"

#include <QCommandLineParser>
#include <variant>

const char* const Secenekler::yardimMetni =
    "Kullanım: orlivo [seçenekler]\n"
    "  --tum           yıl özeti yerine istatistik tarayıcısını aç\n"
    "  --ornek         WhatsApp verisi yerine örnek veriyi oku\n"
    "  --klasor DIZIN  başka bir WhatsApp veri klasörünü, iPhone yedeğini, yedek\n"
    "                  klasörünü ya da dışa aktarılan sohbetleri (.txt, .zip ya da\n"
    "                  onları tutan klasör) oku\n"
    "  --rehber DOSYA  Android kişilerinin adları için dışa aktarılmış rehber (.vcf)\n"
    "  --yil YYYY      yıl özetinin yılı\n"
    "  --kart DOSYA    özet kartını PNG olarak kaydet ve çık\n"
    "  --oran 4:5|9:16|1:1\n"
    "                  --kart için kartın biçimi (1080x1350, 1080x1920 ya da 1080x1080)\n"
    "  --video DOSYA   yıl özetinin hikâyesini 9:16 MP4 video (H.264) olarak kaydet\n"
    "                  ve çık\n"
    "  --dil KOD       yıl özetinin dili (ör. tr, en, ar); yoksa sistemin dili\n"
    "  --help          bu yardımı göster\n";

namespace {

// Every option with its field: a switch sets a flag, any other takes a value.
struct Secenek {
    const char* ad;
    std::variant<bool Secenekler::*, std::optional<QString> Secenekler::*> alan;
};
const Secenek secenekler[] = {
    {"help", &Secenekler::yardim},   {"tum", &Secenekler::tum},       {"ornek", &Secenekler::ornek},
    {"klasor", &Secenekler::klasor}, {"rehber", &Secenekler::rehber}, {"yil", &Secenekler::yilMetni},
    {"kart", &Secenekler::kart},     {"oran", &Secenekler::oran},     {"video", &Secenekler::video},
    {"dil", &Secenekler::dil},
};

}  // namespace

std::optional<int> Secenekler::yil() const {
    bool tamam = false;
    const int y = yilMetni.value_or(QString()).toInt(&tamam);
    if (tamam && y >= 1970 && y <= 9999) return y;
    return std::nullopt;
}

Secenekler Secenekler::oku(const QStringList& argumanlar) {
    QCommandLineParser ayristirici;
    for (const Secenek& s : secenekler) {
        QCommandLineOption o(QString::fromLatin1(s.ad));
        if (std::holds_alternative<std::optional<QString> Secenekler::*>(s.alan))
            o.setValueName(QStringLiteral("DEGER"));
        ayristirici.addOption(o);
    }
    // The first argument is taken for the program's name: a leading option
    // must not be lost, so a name goes in front; a real one becomes an ignored
    // positional argument.
    ayristirici.parse(QStringList{QStringLiteral("orlivo")} + argumanlar);

    Secenekler sonuc;
    for (const Secenek& s : secenekler) {
        const QString ad = QString::fromLatin1(s.ad);
        if (const auto* anahtar = std::get_if<bool Secenekler::*>(&s.alan)) {
            sonuc.*(*anahtar) = ayristirici.isSet(ad);
            continue;
        }
        std::optional<QString>& deger = sonuc.*std::get<std::optional<QString> Secenekler::*>(s.alan);
        if (ayristirici.isSet(ad)) deger = ayristirici.value(ad);
        // The parser drops an option whose value is missing; it counts as given, empty.
        else if (argumanlar.contains(QStringLiteral("--") + ad)) deger = QString();
    }
    return sonuc;
}
