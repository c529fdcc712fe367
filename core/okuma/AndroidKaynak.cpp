// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where an Android phone's files lie: as copied from a rooted phone or an
// extraction (databases/, shared_prefs/), or all in one folder.
#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "core/okuma/Android.h"
#include "core/okuma/AndroidYedek.h"
#include "core/okuma/Dosya.h"

namespace orlivo::whatsAppOkuyucu::android {

namespace fs = std::filesystem;

namespace {

struct Istemci {
    const char* ad;
    const char* tercih;  // its preferences file
};
constexpr Istemci istemciler[] = {
    {"WhatsApp", "com.whatsapp_preferences_light.xml"},
    {"WhatsApp Business", "com.whatsapp.w4b_preferences_light.xml"},
};

bool dosyaMi(const fs::path& yol) { return dosya::tur(yol) == dosya::Tur::duzenli; }

// The date in a daily backup's name, msgstore-YYYY-MM-DD.1.db.crypt15 (or
// .crypt14, .crypt12), as midnight UTC.
std::optional<double> addakiTarih(const std::string& ad) {
    int y = 0, a = 0, g = 0;
    char ek[16] = {};
    if (std::sscanf(ad.c_str(), "msgstore-%4d-%2d-%2d.1.db.%15s", &y, &a, &g, ek) != 4 || !sifreliMi(ad))
        return std::nullopt;
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = a - 1;
    t.tm_mday = g;
    return static_cast<double>(timegm(&t));
}

// The backup of a Databases folder: msgstore.db.crypt15 when there (a phone
// that turned on end-to-end backup may still hold its last crypt14), else the
// older formats, else the newest of the daily ones by the date in their
// names; of one day's, the newest format.
std::optional<fs::path> yedekSec(const fs::path& klasor) {
    for (const char* ad : {"msgstore.db.crypt15", "msgstore.db.crypt14", "msgstore.db.crypt12"})
        if (dosyaMi(klasor / ad)) return klasor / ad;
    std::optional<std::pair<double, fs::path>> enYeni;
    std::error_code ec;
    for (fs::directory_iterator it(klasor, fs::directory_options::skip_permission_denied, ec), son; !ec && it != son;
         it.increment(ec)) {
        const auto tarih = addakiTarih(it->path().filename().string());
        if (tarih && dosyaMi(it->path()) && (!enYeni || std::pair(*tarih, it->path()) > *enYeni))
            enYeni = {*tarih, it->path()};
    }
    if (!enYeni) return std::nullopt;
    return enYeni->second;
}

double degismeZamani(const fs::path& yol) {
    struct stat s {};
    if (stat(yol.c_str(), &s) != 0) return 0;
    return static_cast<double>(s.st_mtim.tv_sec) + s.st_mtim.tv_nsec / 1e9;
}

// The address book exported into the folder: the first .vcf by name.
std::string kartDosyasi(const fs::path& klasor) {
    std::string ilk;
    std::error_code ec;
    for (fs::directory_iterator it(klasor, fs::directory_options::skip_permission_denied, ec), son; !ec && it != son;
         it.increment(ec)) {
        const std::string yol = it->path().string();
        if (it->path().extension() == ".vcf" && dosyaMi(it->path()) && (ilk.empty() || yol < ilk)) ilk = yol;
    }
    return ilk;
}

}  // namespace

std::optional<Kaynak> bul(const std::string& klasor) {
    // A file chosen on its own is msgstore.db or one of the backups, with
    // the rest of the phone's files beside it.
    const fs::path secilen(klasor);
    const bool tekDosya = dosyaMi(secilen);
    const std::string secilenAdi = secilen.filename().string();
    if (tekDosya && secilenAdi != "msgstore.db" && !(secilenAdi.starts_with("msgstore") && sifreliMi(secilenAdi)))
        return std::nullopt;
    const fs::path k = tekDosya ? secilen.parent_path() : secilen;
    Kaynak a;
    a.tur = Kaynak::Tur::android;
    a.yol = klasor;
    const auto yedegiAl = [&](const fs::path& yedek) {
        a.sohbet.yol = a.yol = yedek.string();  // a backup is named by its file
        a.yedekTarihi = addakiTarih(yedek.filename().string()).value_or(degismeZamani(yedek));
    };
    if (tekDosya) {
        if (secilenAdi == "msgstore.db") a.sohbet.yol = klasor;
        else yedegiAl(secilen);
    }
    for (const fs::path& veri : {k, k / "databases", k / "Databases"})
        if (a.sohbet.yol.empty() && dosyaMi(veri / "msgstore.db")) a.sohbet.yol = (veri / "msgstore.db").string();
    for (const fs::path& veri : {k, k / "Databases"}) {
        if (!a.sohbet.yol.empty()) break;
        if (const auto yedek = yedekSec(veri)) yedegiAl(*yedek);
    }
    if (a.sohbet.yol.empty()) return std::nullopt;
    a.rehber.yol = (fs::path(a.sohbet.yol).parent_path() / "wa.db").string();
    a.kartlar = kartDosyasi(k);
    for (const Istemci& i : istemciler)
        for (const fs::path& tercih : {k / i.tercih, k / "shared_prefs" / i.tercih})
            if (a.ayarlar.empty() && dosyaMi(tercih)) {
                a.ayarlar = tercih.string();
                a.istemci = i.ad;
            }
    return a;
}

}  // namespace orlivo::whatsAppOkuyucu::android
