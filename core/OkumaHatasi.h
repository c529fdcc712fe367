// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one error of the core library: what went wrong reading the client's data.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orlivo {

// The one error of the core library. Its words are metin/HataMetni's.
struct OkumaHatasi {
    enum class Tur {
        erisimYok,
        okunamadi,
        bulunamadi,
        mesgul,
        sifreliYedek,
        eskiYedek,
        yedekteYok,
        kaynakYetersiz,   // out of memory, file descriptors or threads
        bosDepo,          // the chat store holds no table at all, a file of 0 bytes say
        bilinmeyenDuzen,  // a table or column no message can be counted without is missing
        anahtarGerekli,   // an Android phone's encrypted backup, and no key given
        yanlisAnahtar,    // the key does not open it, or its authentication tag fails
        bozukYedek,       // the backup is cut short, or holds no store
        kimSensin,        // exported chats that do not tell which sender is the user
    };
    // A sender of exported chats who may be the user, with their messages.
    struct Aday {
        std::string ad;
        int64_t mesaj = 0;
        bool operator==(const Aday&) const = default;
    };
    Tur tur = Tur::okunamadi;
    int32_t kod = 0;  // SQLite result code for erisimYok and okunamadi, and the system's errno for kaynakYetersiz
    std::string yol;  // the iPhone backup, for the three backup errors
    std::string tablo, sutun;   // bilinmeyenDuzen: what is missing; sutun is empty for a whole table
    std::vector<Aday> adaylar;  // kimSensin: most messages first

    static OkumaHatasi erisimYok(int32_t k) { return kodlu(Tur::erisimYok, k); }
    static OkumaHatasi okunamadi(int32_t k) { return kodlu(Tur::okunamadi, k); }
    static OkumaHatasi bulunamadi() { return kodlu(Tur::bulunamadi, 0); }
    static OkumaHatasi mesgul() { return kodlu(Tur::mesgul, 0); }
    static OkumaHatasi sifreliYedek(std::string y) { return yollu(Tur::sifreliYedek, std::move(y)); }
    static OkumaHatasi eskiYedek(std::string y) { return yollu(Tur::eskiYedek, std::move(y)); }
    static OkumaHatasi yedekteYok(std::string y) { return yollu(Tur::yedekteYok, std::move(y)); }
    static OkumaHatasi kaynakYetersiz(int32_t k) { return kodlu(Tur::kaynakYetersiz, k); }
    static OkumaHatasi bosDepo() { return kodlu(Tur::bosDepo, 0); }
    static OkumaHatasi bilinmeyenDuzen(std::string tablo, std::string sutun) {
        OkumaHatasi h = kodlu(Tur::bilinmeyenDuzen, 0);
        h.tablo = std::move(tablo);
        h.sutun = std::move(sutun);
        return h;
    }
    static OkumaHatasi anahtarGerekli() { return kodlu(Tur::anahtarGerekli, 0); }
    static OkumaHatasi yanlisAnahtar() { return kodlu(Tur::yanlisAnahtar, 0); }
    static OkumaHatasi bozukYedek() { return kodlu(Tur::bozukYedek, 0); }
    static OkumaHatasi kimSensin(std::vector<Aday> a) {
        OkumaHatasi h = kodlu(Tur::kimSensin, 0);
        h.adaylar = std::move(a);
        return h;
    }
    // Classifies a non-zero SQLite result code by its low byte; `sistemHatasi`
    // is the errno SQLite met, which tells a lack of resources from a refusal.
    static OkumaHatasi sonucKodundan(int kod, int sistemHatasi = 0);

    // What the SQLite code says, for explaining the error in plain words.
    enum class Neden { yok, veritabaniDegil, bozuk, acilamadi, izin };
    Neden neden() const;
    bool operator==(const OkumaHatasi&) const = default;

private:
    static OkumaHatasi kodlu(Tur t, int32_t k) {
        OkumaHatasi h;
        h.tur = t;
        h.kod = k;
        return h;
    }
    static OkumaHatasi yollu(Tur t, std::string y) {
        OkumaHatasi h = kodlu(t, 0);
        h.yol = std::move(y);
        return h;
    }
};

}  // namespace orlivo
