#include "Argumanlar.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <string_view>
#include <utility>

#include "Dil.h"
#include "Okuyucu.h"

namespace rapor {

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

namespace {

// The whole of `metin` as a number from `en` to `cok`; NaN lies in no range.
template <class T>
std::optional<T> sayiOku(const std::string& metin, T en, T cok) {
    T deger{};
    const char* son = metin.data() + metin.size();
    const auto [p, hata] = std::from_chars(metin.data(), son, deger);
    if (hata != std::errc() || p != son || !(deger >= en && deger <= cok)) return std::nullopt;
    return deger;
}

// A language the recap has a table for: the choice must not fall back to English.
bool dilVar(const std::string& kod) {
    if (orlivo::dil::sec({kod}) != "en") return true;
    std::string dil = kod.substr(0, kod.find_first_of("-_"));
    for (char& c : dil) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return dil == "en";
}

// The options whose value is any text but an empty one, each with its field.
constexpr std::pair<std::string_view, std::optional<std::string> Ayarlar::*> metinSecenekleri[] = {
    {"--klasor", &Ayarlar::klasor}, {"--csv", &Ayarlar::csv},       {"--anahtar", &Ayarlar::anahtar},
    {"--ben", &Ayarlar::ben},       {"--rehber", &Ayarlar::rehber},
};

}  // namespace

std::optional<Ayarlar> ayarlariOku(const std::vector<std::string>& argumanlar, std::string& hata) {
    Ayarlar a;
    for (size_t i = 0; i < argumanlar.size(); ++i) {
        const std::string& x = argumanlar[i];
        if (x == "--ornek") a.ornek = true;
        else if (x == "--json") a.json = true;
        else if (x == "--ayrinti") a.ayrinti = true;
        else if (x == "--hikaye") a.hikaye = true;
        else if (x == "--help" || x == "-h") a.yardim = true;
        else if (const auto metin = std::find_if(std::begin(metinSecenekleri), std::end(metinSecenekleri),
                                                 [&](const auto& m) { return m.first == x; });
                 metin != std::end(metinSecenekleri) || x == "--simdi" || x == "--donem" || x == "--dil" ||
                 x == "--paralel" || x == "--yil") {
            if (i + 1 == argumanlar.size()) {
                hata = x + " bir değer bekliyor";
                return std::nullopt;
            }
            const std::string& d = argumanlar[++i];
            bool tamam = true;
            if (metin != std::end(metinSecenekleri)) {
                a.*(metin->second) = d;
                tamam = !d.empty();
            } else if (x == "--simdi") {  // any finite time
                a.simdi = sayiOku(d, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
                tamam = a.simdi.has_value();
            } else if (x == "--donem") {
                const auto donem = orlivo::donem::vakaAdindan(d);
                tamam = donem.has_value();
                if (tamam) a.donem = *donem;
            } else if (x == "--paralel") {
                a.paralel = sayiOku(d, 1, 64);
                tamam = a.paralel.has_value();
            } else if (x == "--yil") {
                a.yil = sayiOku(d, 1970, 9999);
                tamam = a.yil.has_value();
            } else {
                a.dil = d;
                tamam = dilVar(d);
            }
            if (!tamam) {
                hata = "geçersiz değer: " + x + " " + d;
                return std::nullopt;
            }
        } else {
            hata = "bilinmeyen argüman: " + x;
            return std::nullopt;
        }
    }
    if (a.klasor && a.ornek) hata = "--klasor ile --ornek birlikte kullanılamaz";
    else if (a.dil && !a.hikaye) hata = "--dil yalnız --hikaye ile kullanılır";
    else if (a.yil && !a.hikaye && !a.json) hata = "--yil yalnız --hikaye ya da --json ile kullanılır";
    else if (a.hikaye && a.json) hata = "--hikaye ile --json birlikte kullanılamaz";
    else if (a.csv && (a.json || a.hikaye)) hata = "--csv, --json ve --hikaye ile birlikte kullanılamaz";
    if (!hata.empty()) return std::nullopt;
    return a;
}

std::string klasorSec(const Ayarlar& a, const std::string& programYolu) {
    if (a.klasor) return *a.klasor;
    return a.ornek ? orlivo::whatsAppOkuyucu::ornekKlasoru(programYolu) : orlivo::whatsAppOkuyucu::varsayilanKlasor();
}

}  // namespace rapor
