// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/uret/Secenekler.h"

#include "tools/uret/DisaAktarimYazici.h"
#include "tools/ortak/KomutSatiri.h"

#include <ctime>

namespace uret {

// Turns the command line of orlivo-uret into a Secenekler, and holds the usage text for it.
// secenekleriOku binds each option name to a field, a local or a small check, lets oku walk the
// arguments over that table, then refuses combinations that contradict each other. Defaults that
// depend on another option are filled in last, once it is known what was given. On failure the
// caller gets nothing and the reason in `hata`. The texts and defaults here have to agree with the
// initial values in Secenekler.h, such as 20000 messages.
const char* const kullanim =
    "Kullanım: orlivo-uret --cikti KLASÖR [--tohum N] [--mesaj N] [--simdi SANİYE]\n"
    "                      [--rehber 0|1] [--tercih 0|1] [--wal] [--yedek [--sifreli]]\n"
    "                      [--eski] [--android [--eski-duzen] [--vcf] [--sifreli-yedek ANAHTAR_DOSYASI]]\n"
    "                      [--disari-aktar [--duzen ios|android] [--yerel YEREL]] [--ornek] [--help]\n"
    "  --cikti   yazılacak istemci klasörü\n"
    "  --tohum   aynı tohum aynı klasörü verir\n"
    "  --mesaj   okuyucunun sayacağı mesaj sayısı (varsayılan 20000)\n"
    "  --simdi   şimdi sayılacak an, 1970'ten beri saniye (2017'den sonra)\n"
    "  --rehber  ContactsV2.sqlite yazılsın mı\n"
    "  --tercih  tercih dosyası (kullanıcının kimliği) yazılsın mı\n"
    "  --wal     en yeni mesajlar yalnız sohbet deposunun -wal dosyasında\n"
    "  --yedek   istemci klasörü yerine aynı veriyle şifresiz bir iPhone yedeği\n"
    "  --sifreli yedek şifreli olarak işaretlensin (--yedek ile)\n"
    "  --eski    2012'deki biçim: uygulama klasörü (Documents/), eski sütunlar, Contacts.sqlite\n"
    "  --android istemci klasörü yerine aynı veriyle bir Android telefonun dosyaları\n"
    "            (msgstore.db, wa.db, tercih XML'i)\n"
    "  --eski-duzen msgstore.db'nin eski düzeni (--android ile)\n"
    "  --vcf     rehber ayrıca telefonun dışa aktardığı gibi rehber.vcf olarak (--android ile)\n"
    "  --sifreli-yedek bunun yerine, dosyadaki 64 haneli anahtarla şifreli yerel yedek\n"
    "            msgstore.db.crypt15; 158 baytlık anahtar dosyasıyla msgstore.db.crypt14\n"
    "            (--android ile)\n"
    "  --ornek   örnek veri: sabit tohum, 60000 mesaj\n"
    "  --disari-aktar  istemci klasörü yerine aynı dünyanın telefondan dışa aktarılmış sohbetleri\n"
    "  --duzen   dışa aktarımın biçimi: ios (.zip) ya da android (.txt); varsayılan ios\n"
    "  --yerel   telefonun dili ve bölgesi: tr_TR, en_US, en_GB, de_DE, ru_RU, ar_SA, ja_JP, th_TH\n";

namespace {

// The sample folder shipped with the program: always the same world.
constexpr uint64_t ornekTohum = 2026;
constexpr int64_t ornekMesaj = 60000;
constexpr double enErkenSimdi = 1483228800;  // 2017-01-01
constexpr double enGecSimdi = 253402300799;  // 9999-12-31 23:59:59, still a time_t and a calendar year

// Takes exactly "0" or "1". Anything else, including an empty text or "true", returns false and
// leaves `deger` as it was.
bool bayrakOku(const std::string& metin, bool& deger) {
    if (metin != "0" && metin != "1") return false;
    deger = metin == "1";
    return true;
}

}  // namespace

std::optional<Secenekler> secenekleriOku(const std::vector<std::string>& argumanlar, std::string& hata) {
    using namespace komutSatiri;
    Secenekler s;
    // Optionals, so that a number the user typed can be told from one left out: `--ornek --tohum
    // 1` must keep 1, although 1 is also the ordinary default.
    std::optional<uint64_t> tohum;
    std::optional<int64_t> mesaj;
    std::optional<double> simdi;
    // `duzen` and `yerel` start with usable defaults, so their values can't show whether the
    // option was given. These flags do, and let `--duzen ios` without --disari-aktar be refused as
    // well.
    bool duzenVar = false, yerelVerildi = false;
    // The entries refer to `s` and the locals above, so the table has to be used while those are
    // in scope.
    const Secenek secenekler[] = {
        bayrak("--ornek", s.ornek),
        bayrak("--help", s.yardim),
        bayrak("--wal", s.wal),
        bayrak("--yedek", s.yedek),
        bayrak("--sifreli", s.sifreli),
        bayrak("--android", s.android),
        bayrak("--eski-duzen", s.eskiDuzen),
        bayrak("--eski", s.eski),
        bayrak("--disari-aktar", s.disariAktar),
        bayrak("--vcf", s.vcf),
        metin("--cikti", s.cikti),
        metin("--sifreli-yedek", s.sifreliYedek),
        sayi("--tohum", tohum),
        sayi("--mesaj", mesaj, int64_t{0}),
        // The made-up history reaches back more than seven years, and the
        // client's dates start in 2009. The range also keeps out nan and inf.
        sayi("--simdi", simdi, enErkenSimdi, enGecSimdi),
        degerli("--rehber", [&](const std::string& d) { return bayrakOku(d, s.rehber); }),
        degerli("--tercih", [&](const std::string& d) { return bayrakOku(d, s.tercih); }),
        degerli("--duzen",
                [&](const std::string& d) {
                    s.duzen = d;
                    duzenVar = true;
                    return d == "ios" || d == "android";
                }),
        degerli("--yerel",
                [&](const std::string& d) {
                    s.yerel = d;
                    yerelVerildi = true;
                    return yerelVar(d);
                }),
    };
    if (!oku(secenekler, argumanlar, hata)) return std::nullopt;
    // The checks run in order and the first broken rule decides the message.
    if (s.sifreli && !s.yedek) {
        hata = "--sifreli yalnız --yedek ile";
        return std::nullopt;
    }
    if ((s.eskiDuzen || !s.sifreliYedek.empty()) && !s.android) {
        hata = "--eski-duzen ve --sifreli-yedek yalnız --android ile";
        return std::nullopt;
    }
    if (s.android && (s.yedek || s.wal)) {
        hata = "--android, --yedek ve --wal ile birlikte olmaz";
        return std::nullopt;
    }
    if ((duzenVar || yerelVerildi) && !s.disariAktar) {
        hata = "--duzen ve --yerel yalnız --disari-aktar ile";
        return std::nullopt;
    }
    if (s.disariAktar && (s.yedek || s.wal || s.android || s.eski)) {
        hata = "--disari-aktar, --yedek, --wal, --android ve --eski ile birlikte olmaz";
        return std::nullopt;
    }
    // --help needs no folder, but it is exempt from this check alone: `--help --sifreli` is still
    // refused above.
    if (s.cikti.empty() && !s.yardim) {
        hata = "--cikti gerekli";
        return std::nullopt;
    }
    // A typed value wins, then the sample's, then the default already in `s`. `--ornek --mesaj
    // 500` gives seed 2026 and 500 messages; with neither --ornek nor numbers it is seed 1 and
    // 20000 messages.
    s.tohum = tohum.value_or(s.ornek ? ornekTohum : s.tohum);
    s.mesaj = mesaj.value_or(s.ornek ? ornekMesaj : s.mesaj);
    // Without --simdi the clock decides, in whole seconds.
    s.simdi = simdi.value_or(static_cast<double>(std::time(nullptr)));
    return s;
}

}  // namespace uret
