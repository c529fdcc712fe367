// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Yedek.h"

#include <plist/plist.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "core/okuma/Acma.h"
#include "core/okuma/Android.h"
#include "core/okuma/Ayarlar.h"
#include "core/okuma/Dosya.h"
#include "core/disari/Dosyalar.h"
#include "core/okuma/IstemciSaati.h"

namespace orlivo::whatsAppOkuyucu {

namespace fs = std::filesystem;

namespace {

// Where a client keeps its files: today's clients in a shared group folder,
// old ones (2012, say) in the app's own folder, with the stores under Documents/.
struct Duzen {
    const char* istemci;
    const char* alan;     // the folder's domain in Manifest.db
    const char* depolar;  // the stores' folder, relative to that folder
    const char* tercih;   // the preferences file, relative to that folder
};
constexpr Duzen duzenler[] = {
    {"WhatsApp", "AppDomainGroup-group.net.whatsapp.WhatsApp.shared", "",
     "Library/Preferences/group.net.whatsapp.WhatsApp.shared.plist"},
    {"WhatsApp Business", "AppDomainGroup-group.net.whatsapp.WhatsAppSMB.shared", "",
     "Library/Preferences/group.net.whatsapp.WhatsAppSMB.shared.plist"},
    {"WhatsApp", "AppDomain-net.whatsapp.WhatsApp", "Documents/", "Library/Preferences/net.whatsapp.WhatsApp.plist"},
};
const Duzen& uygulamaKlasoru = duzenler[2];

// The chat store, the address book (ContactsV2, or Contacts of old clients)
// and the -wal of each, as named in a stores' folder.
constexpr const char* depoAdlari[] = {"ChatStorage.sqlite",    "ChatStorage.sqlite-wal", "ContactsV2.sqlite",
                                      "ContactsV2.sqlite-wal", "Contacts.sqlite",        "Contacts.sqlite-wal"};

// "?1, ?2, ..." for `n` parameters from `ilk` on.
std::string yerTutucular(size_t ilk, size_t n) {
    std::string s;
    for (size_t i = ilk; i < ilk + n; ++i) s += (s.empty() ? "?" : ", ?") + std::to_string(i);
    return s;
}

bool dosyaMi(const fs::path& yol) { return dosya::tur(yol) == dosya::Tur::duzenli; }

ayarlar::Sozluk sozluk(const fs::path& yol) { return ayarlar::dosyadanSozluk(yol.string()); }

plist_t deger(const ayarlar::Sozluk& kok, const char* anahtar, plist_type tur) {
    plist_t d = kok ? plist_dict_get_item(kok.get(), anahtar) : nullptr;
    return d && plist_get_node_type(d) == tur ? d : nullptr;
}

bool sifreli(const fs::path& yedek) {
    const ayarlar::Sozluk manifest = sozluk(yedek / "Manifest.plist");
    uint8_t evet = 0;
    if (plist_t d = deger(manifest, "IsEncrypted", PLIST_BOOLEAN)) plist_get_bool_val(d, &evet);
    return evet != 0;
}

// Backups exist from the first iPhone on; a date outside these years is a
// damaged or made-up one. Seconds since 1970.
constexpr double enErkenYedek = 1167609600;  // 2007-01-01
constexpr double enGecYedek = 4102444800;    // 2100-01-01

// A date node's seconds since 2001. libplist's getter cuts them to 32 bits,
// which turns year 1 or 99999 into 1932; its binary writer keeps the
// double, so the node is written alone ("bplist00", the date marker 0x33 and
// eight big-endian bytes) and read back.
std::optional<double> tarihSaniyesi(plist_t d) {
    char* veri = nullptr;
    uint32_t boy = 0;
    plist_t kopya = plist_copy(d);
    plist_to_bin(kopya, &veri, &boy);
    plist_free(kopya);
    std::optional<double> saniye;
    if (veri && boy >= 17 && static_cast<unsigned char>(veri[8]) == 0x33) {
        uint64_t bitler = 0;
        for (int i = 9; i < 17; ++i) bitler = bitler << 8 | static_cast<unsigned char>(veri[i]);
        saniye = std::bit_cast<double>(bitler);
    }
    free(veri);
    return saniye;
}

std::optional<double> sonYedekTarihi(const fs::path& yedek) {
    const ayarlar::Sozluk bilgi = sozluk(yedek / "Info.plist");
    plist_t d = deger(bilgi, "Last Backup Date", PLIST_DATE);
    const auto saniye = d ? tarihSaniyesi(d) : std::nullopt;
    if (!saniye) return std::nullopt;
    const double an = *saniye + unixIle2001Farki;
    if (!(an >= enErkenYedek && an < enGecYedek)) return std::nullopt;  // NaN too
    return an;
}

// When the backup was made: its Info.plist, else the time Manifest.db was written.
double siraTarihi(const fs::path& yedek) {
    if (const auto t = sonYedekTarihi(yedek)) return *t;
    struct stat s {};
    if (stat((yedek / "Manifest.db").c_str(), &s) != 0) return 0;
    return static_cast<double>(s.st_mtim.tv_sec) + s.st_mtim.tv_nsec / 1e9;
}

// A file of the backup lies at <first two characters of its ID>/<ID>. The ID
// comes from the backup, so only hex digits make a path.
std::string yedekDosyasi(const fs::path& yedek, const std::string& kimlik) {
    const bool onaltilik = kimlik.size() >= 2 && std::all_of(kimlik.begin(), kimlik.end(),
                                                             [](unsigned char c) { return std::isxdigit(c) != 0; });
    if (!onaltilik) return {};
    const fs::path yol = yedek / kimlik.substr(0, 2) / kimlik;
    return dosyaMi(yol) ? yol.string() : std::string();
}

Kaynak yedektenBul(const fs::path& yedek) {
    const std::string yol = yedek.string();
    if (sifreli(yedek)) throw OkumaHatasi::sifreliYedek(yol);

    // Every domain and relative path of every layout, each once.
    std::vector<std::string> alanlar, yollar;
    const auto ekle = [](std::vector<std::string>& liste, const std::string& deger) {
        if (std::find(liste.begin(), liste.end(), deger) == liste.end()) liste.push_back(deger);
    };
    for (const Duzen& d : duzenler) {
        ekle(alanlar, d.alan);
        for (const char* ad : depoAdlari) ekle(yollar, d.depolar + std::string(ad));
        ekle(yollar, d.tercih);
    }
    std::vector<std::string> degerler = alanlar;
    degerler.insert(degerler.end(), yollar.begin(), yollar.end());

    OkumaOzeti manifestOzeti;  // opening Manifest.db is not part of the client's read summary
    const SaltOkunurDB manifest = ac((yedek / "Manifest.db").string(), manifestOzeti);
    manifest.gercekTablolar({"Files"});
    std::map<std::pair<std::string, std::string>, std::string> kimlikler;  // (domain, path) -> fileID
    manifest.satirlar("SELECT fileID, domain, relativePath FROM Files WHERE flags = 1 AND domain IN (" +
                          yerTutucular(1, alanlar.size()) + ") AND relativePath IN (" +
                          yerTutucular(alanlar.size() + 1, yollar.size()) + ")",
                      degerler, [&](const SaltOkunurDB::Satir& s) {
                          const auto kimlik = s.metin(0), alan = s.metin(1), goreli = s.metin(2);
                          if (kimlik && alan && goreli) kimlikler.try_emplace({*alan, *goreli}, *kimlik);
                      });
    const auto dosya = [&](const Duzen& d, const std::string& goreli) {
        const auto it = kimlikler.find({d.alan, goreli});
        return it == kimlikler.end() ? std::string() : yedekDosyasi(yedek, it->second);
    };

    for (const Duzen& d : duzenler) {
        const auto depo = [&](int i) { return dosya(d, d.depolar + std::string(depoAdlari[i])); };
        Kaynak k;
        k.sohbet = {depo(0), depo(1)};
        if (k.sohbet.yol.empty()) continue;  // the business client, when the other is missing
        k.tur = Kaynak::Tur::yedek;
        k.yol = yol;
        k.yedekTarihi = sonYedekTarihi(yedek);
        k.istemci = d.istemci;
        k.rehber = depo(2).empty() ? Kaynak::Dosya{depo(4), depo(5)} : Kaynak::Dosya{depo(2), depo(3)};
        // The user's identity: the client's own preferences, else those of its app folder.
        k.ayarlar = dosya(d, d.tercih);
        if (k.ayarlar.empty() && k.istemci == uygulamaKlasoru.istemci)
            k.ayarlar = dosya(uygulamaKlasoru, uygulamaKlasoru.tercih);
        return k;
    }
    throw OkumaHatasi::yedekteYok(yol);
}

// The stores at the folder's top, or under Documents/ as in the app's own folder.
bool istemciKlasoruMu(const fs::path& klasor) {
    return dosya::var(klasor / depoAdlari[0]) || dosya::var(klasor / uygulamaKlasoru.depolar / depoAdlari[0]);
}

Kaynak klasordenBul(const fs::path& klasor) {
    const fs::path depolar =
        dosya::var(klasor / depoAdlari[0]) || !dosya::var(klasor / uygulamaKlasoru.depolar / depoAdlari[0])
            ? klasor
            : klasor / uygulamaKlasoru.depolar;
    Kaynak k;
    k.yol = klasor.string();
    k.sohbet.yol = (depolar / depoAdlari[0]).string();
    const bool eskiRehber = !dosya::var(depolar / depoAdlari[2]) && dosya::var(depolar / depoAdlari[4]);
    k.rehber.yol = (depolar / depoAdlari[eskiRehber ? 4 : 2]).string();
    // The first preferences file there is, which also tells the business client.
    k.ayarlar = (klasor / duzenler[0].tercih).string();
    for (const Duzen& d : duzenler) {
        if (!dosya::var(klasor / d.tercih)) continue;
        k.istemci = d.istemci;
        k.ayarlar = (klasor / d.tercih).string();
        break;
    }
    return k;
}

// Exported chats: a .txt or .zip given itself, or a folder of them.
std::optional<Kaynak> disaAktarimdanBul(const std::string& yol) {
    std::vector<std::string> dosyalar = disari::disaAktarimlariBul(yol);
    if (dosyalar.empty()) return std::nullopt;
    Kaynak k;
    k.tur = Kaynak::Tur::disaAktarim;
    k.yol = yol;
    k.disaAktarimlar = std::move(dosyalar);
    return k;
}

}  // namespace

Kaynak kaynakBul(const std::string& klasor) {
    const fs::path k(klasor);
    if (dosyaMi(k)) {
        if (auto d = disaAktarimdanBul(klasor)) return *d;
    }
    if (istemciKlasoruMu(k)) return klasordenBul(k);
    if (auto a = android::bul(klasor)) return *a;
    if (dosyaMi(k / "Manifest.db")) return yedektenBul(k);
    // A folder we may not look into is no old backup.
    if (dosya::var(k / "Manifest.mbdb")) throw OkumaHatasi::eskiYedek(klasor);

    // A folder of backups, one per device and time: the newest is read.
    std::vector<fs::path> yedekler, eskiler;
    std::error_code ec;
    for (fs::directory_iterator it(k, fs::directory_options::skip_permission_denied, ec), son; !ec && it != son;
         it.increment(ec)) {
        if (dosyaMi(it->path() / "Manifest.db")) yedekler.push_back(it->path());
        else if (dosya::var(it->path() / "Manifest.mbdb")) eskiler.push_back(it->path());
    }
    // Newest first; among equal times in name order.
    std::vector<std::pair<double, fs::path>> sirali;
    for (const fs::path& y : yedekler) sirali.push_back({-siraTarihi(y), y});
    std::sort(sirali.begin(), sirali.end());
    std::vector<Kaynak::Atlanan> atlananlar;
    for (const auto& [t, y] : sirali) {
        try {
            Kaynak k = yedektenBul(y);
            k.atlananlar = std::move(atlananlar);
            return k;
        } catch (const OkumaHatasi& h) {
            atlananlar.push_back({y.string(), h});
        }
    }
    if (!atlananlar.empty()) throw atlananlar.front().neden;
    if (!eskiler.empty()) throw OkumaHatasi::eskiYedek(std::min_element(eskiler.begin(), eskiler.end())->string());
    if (auto d = disaAktarimdanBul(klasor)) return *d;
    return klasordenBul(k);
}

}  // namespace orlivo::whatsAppOkuyucu
