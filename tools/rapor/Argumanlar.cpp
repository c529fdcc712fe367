// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/rapor/Argumanlar.h"

#include "metin/Dil.h"
#include "tools/ortak/KomutSatiri.h"
#include "core/Okuyucu.h"

namespace rapor {

// Turns the tool's command line into an Ayarlar and picks the data folder from it. ayarlariOku
// binds a table of options to the fields of a local Ayarlar, lets komutSatiri::oku fill them, and
// then turns down options that do not go together. klasorSec works on that result. The parser does
// not read this usage text, so a new option has to be added both here and in the table.
const char* const kullanim =
    "Kullanım: orlivo-rapor [--klasor KLASÖR | --ornek] [--simdi SANİYE] [--json | --csv KLASÖR]\n"
    "                       [--donem tum|yil|ay] [--ayrinti] [--hikaye [--dil KOD]] [--yil YYYY]\n"
    "                       [--anahtar DOSYA|-] [--rehber VCF] [--paralel N] [--ben AD]\n"
    "                       [--help]\n"
    "  --klasor   WhatsApp veri klasörü, iPhone yedeği, yedek klasörü, Android telefonun\n"
    "             dosyaları ya da dışa aktarılan sohbetler (.txt, .zip ya da onları tutan\n"
    "             klasör; varsayılan: istemcinin klasörü)\n"
    "  --anahtar  şifreli Android yedeğinin anahtarı: 64 haneli anahtarı ya da anahtar\n"
    "             dosyasını tutan dosya; - ile standart girdiden okunur\n"
    "  --rehber   Android kişilerinin adları için dışa aktarılmış rehber (.vcf)\n"
    "  --ornek    örnek veri klasörü\n"
    "  --simdi    şimdi sayılacak an, 1970'ten beri saniye\n"
    "  --json     sonuçları JSON olarak yaz\n"
    "  --csv      dönemin sıralamalarını, ısı haritalarını ve yılları bu klasöre CSV olarak yaz\n"
    "  --donem    istatistik dönemi: tüm zamanlar, son 1 yıl, son 30 gün\n"
    "  --ayrinti  JSON'a kişi ve grup ayrıntılarını ekle\n"
    "  --hikaye   yıl özetinin sayfalarını yaz; --dil ile dil seçilir (ör. en, tr, de)\n"
    "  --yil      yıl özetinin yılı (--hikaye ve --json için)\n"
    "  --paralel  okuma ve hesap için iş parçacığı sayısı (1: tek iş parçacığı)\n"
    "  --ben      dışa aktarılan sohbetlerde senin adın, sohbetler bunu söylemediğinde\n";

std::optional<Ayarlar> ayarlariOku(const std::vector<std::string>& argumanlar, std::string& hata) {
    using namespace komutSatiri;
    Ayarlar a;
    // The entries hold references into `a`, so the table must not outlive it.
    const Secenek secenekler[] = {
        bayrak("--ornek", a.ornek),
        bayrak("--json", a.json),
        bayrak("--ayrinti", a.ayrinti),
        bayrak("--hikaye", a.hikaye),
        bayrak("--help", a.yardim),
        bayrak("-h", a.yardim),
        metin("--klasor", a.klasor),
        metin("--csv", a.csv),
        metin("--anahtar", a.anahtar),
        metin("--ben", a.ben),
        metin("--rehber", a.rehber),
        sayi("--simdi", a.simdi),  // any finite time
        sayi("--paralel", a.paralel, 1, 64),
        sayi("--yil", a.yil, 1970, 9999),
        degerli("--donem",
                [&](const std::string& d) {
                    // An unknown name leaves the default period in place and fails the option.
                    const auto donem = orlivo::donem::vakaAdindan(d);
                    if (donem) a.donem = *donem;
                    return donem.has_value();
                }),
        degerli("--dil",
                [&](const std::string& d) {
                    // Stored before it is checked, which does no harm: a refused value makes oku
                    // fail and `a` is dropped.
                    a.dil = d;
                    return orlivo::dil::tanir(d);
                }),
    };
    if (!oku(secenekler, argumanlar, hata)) return std::nullopt;
    // Runs after all arguments are read, so their order does not matter. Only the first conflict
    // is reported: "--dil en --yil 2024" alone breaks two rules but names just --dil.
    if (a.klasor && a.ornek) hata = "--klasor ile --ornek birlikte kullanılamaz";
    else if (a.dil && !a.hikaye) hata = "--dil yalnız --hikaye ile kullanılır";
    else if (a.yil && !a.hikaye && !a.json) hata = "--yil yalnız --hikaye ya da --json ile kullanılır";
    else if (a.hikaye && a.json) hata = "--hikaye ile --json birlikte kullanılamaz";
    else if (a.csv && (a.json || a.hikaye)) hata = "--csv, --json ve --hikaye ile birlikte kullanılamaz";
    // `hata` doubles as the conflict flag and nothing here clears it, so the caller must pass it
    // in empty or valid arguments are refused too.
    if (!hata.empty()) return std::nullopt;
    return a;
}

std::string klasorSec(const Ayarlar& a, const std::string& programYolu) {
    // An explicit folder wins. ayarlariOku never returns it together with `ornek`, so the order
    // matters only for an Ayarlar filled in by hand.
    if (a.klasor) return *a.klasor;
    return a.ornek ? orlivo::whatsAppOkuyucu::ornekKlasoru(programYolu) : orlivo::whatsAppOkuyucu::varsayilanKlasor();
}

}  // namespace rapor
