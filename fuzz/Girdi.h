// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One input of each fuzzing target, shared with the test that replays every
// input the fuzzers ever found: the bytes become the preferences file, the
// chat store or the contacts store of a client folder, or the Manifest.db of an
// iPhone backup, and the folder is read, or they become an exported chat,
// which is read.
// Any outcome but a crash, a hang or a sanitizer report is fine.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/okuma/AndroidYedek.h"
#include "core/okuma/Ayarlar.h"
#include "tests/ortak/GeciciKlasor.h"
#include "core/Okuyucu.h"

namespace orlivo::fuzz {

// A private folder for the inputs, removed at exit.
inline std::filesystem::path klasor() {
    static const test::GeciciKlasor k("fuzz");
    return k.yol;
}

inline void yaz(const std::filesystem::path& yol, std::string_view bayt) {
    std::ofstream(yol, std::ios::binary | std::ios::trunc)
        .write(bayt.data(), static_cast<std::streamsize>(bayt.size()));
}

// Runs a read: its errors are outcomes like any other.
template <class Okuma>
void hatasiz(Okuma okuma) {
    try {
        okuma();
    } catch (const OkumaHatasi&) {
    }
}

inline void oku(const std::filesystem::path& k) {
    hatasiz([&] { whatsAppOkuyucu::oku(k.string(), {}, 1.8e9); });
}

// The bytes as the file `ad`, alone in the folder `alt`, which is read.
inline void yalnizDosyaOlarak(const char* alt, const char* ad, std::string_view bayt) {
    const auto k = klasor() / alt;
    std::filesystem::create_directories(k);
    yaz(k / ad, bayt);
    oku(k);
}

inline void ayarGirdisi(std::string_view bayt) { ayarlar::kimlikler(bayt); }

// The bytes as the chat store of an otherwise empty folder.
inline void sohbetGirdisi(std::string_view bayt) { yalnizDosyaOlarak("sohbet", "ChatStorage.sqlite", bayt); }

// The bytes as the text of an exported chat, read as one whether or not it
// looks like one.
inline void disariGirdisi(std::string_view bayt) {
    const auto k = klasor() / "disari";
    std::filesystem::create_directories(k);
    Kaynak kaynak;
    kaynak.tur = Kaynak::Tur::disaAktarim;
    kaynak.yol = k.string();
    kaynak.disaAktarimlar = {(k / "WhatsApp Chat with Ali.txt").string()};
    yaz(kaynak.disaAktarimlar.front(), bayt);
    hatasiz([&] { whatsAppOkuyucu::oku(kaynak, {}, 1.8e9); });
}

// The bytes as the contacts store beside a sound chat store `sohbetDeposu`.
inline void rehberGirdisi(std::string_view bayt, const std::filesystem::path& sohbetDeposu) {
    const auto k = klasor() / "rehber";
    if (!std::filesystem::exists(k / "ChatStorage.sqlite")) {
        std::filesystem::create_directories(k);
        std::filesystem::copy_file(sohbetDeposu, k / "ChatStorage.sqlite");
    }
    yaz(k / "ContactsV2.sqlite", bayt);
    oku(k);
}

// The bytes as the Manifest.db of a copy of the backup `yedek`, whose other
// files stay as they are.
inline void manifestGirdisi(std::string_view bayt, const std::filesystem::path& yedek) {
    const auto k = klasor() / "manifest";
    if (!std::filesystem::exists(k / "Manifest.plist"))
        std::filesystem::copy(yedek, k, std::filesystem::copy_options::recursive);
    yaz(k / "Manifest.db", bayt);
    oku(k);
}

// The bytes as an Android phone's msgstore.db.
inline void androidGirdisi(std::string_view bayt) { yalnizDosyaOlarak("android", "msgstore.db", bayt); }

// An encrypted backup: with an even first byte the rest is the backup file,
// decrypted with a fixed key; with an odd one the rest is the store inside,
// encrypted as the client does and read back, through inflation and the
// in-memory open. The first byte's second bit takes a key file, and so
// crypt14, for the 64 digits of crypt15.
inline void yedekGirdisi(std::string_view bayt) {
    static const std::string rakamlar(64, '7');
    static const std::string anahtarDosyasi = std::string("\xac\xed", 2) + std::string(156, '\x33');
    if (bayt.empty()) return;
    const bool c14 = bayt[0] & 2;
    const std::string& anahtar = c14 ? anahtarDosyasi : rakamlar;
    const std::string ad = c14 ? "msgstore.db.crypt14" : "msgstore.db.crypt15";
    std::string dosya(bayt.substr(1));
    if (bayt[0] & 1) dosya = whatsAppOkuyucu::android::yedekYaz(dosya, anahtar, std::string(16, '\x5a')).bayt;
    hatasiz([&] { whatsAppOkuyucu::android::coz(ad, dosya, anahtar); });
    const auto k = klasor() / "yedek";
    std::filesystem::remove_all(k);
    std::filesystem::create_directories(k);
    yaz(k / ad, dosya);
    hatasiz([&] {
        Kaynak kaynak = whatsAppOkuyucu::kaynakBul(k.string());
        kaynak.anahtar = anahtar;
        whatsAppOkuyucu::oku(kaynak, {}, 1.8e9);
    });
}

}  // namespace orlivo::fuzz
