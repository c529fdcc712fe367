// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The in-memory dataset: people, chats and compact message records.
// No message text ever enters the model: a message is chat, sender, time, kind.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orlivo {

// Person. `id` is the position in Veri::kisiler.
struct Kisi {
    int64_t id = 0;
    std::string anahtar;    // canonical WhatsApp identity, unique
    std::string ad;         // display name
    bool rehberde = false;  // ad comes from the address book

    bool operator==(const Kisi&) const = default;
};

// Chat. `id` is the position in Veri::sohbetler.
struct Sohbet {
    int64_t id = 0;
    bool grup = false;
    std::string ad;
    std::optional<int64_t> kisi;  // one-to-one partner; absent for groups
    bool ayrildim = false;        // groups only: the user has left it
    std::vector<int64_t> uyeler;  // groups only: current members except the user, ascending

    bool operator==(const Sohbet&) const = default;
};

// `medya` is media of a kind nobody wrote down: Android's exports leave it out.
enum class MesajTuru : uint8_t { yazi = 0, link, foto, video, ses, belge, gif, cikartma, medya };

namespace mesajTuru {
inline constexpr MesajTuru allCases[] = {MesajTuru::yazi,  MesajTuru::link,     MesajTuru::foto,
                                         MesajTuru::video, MesajTuru::ses,      MesajTuru::belge,
                                         MesajTuru::gif,   MesajTuru::cikartma, MesajTuru::medya};
// The client's ZMESSAGETYPE numbers that count as messages.
inline constexpr int sayilanTipler[] = {0, 1, 2, 3, 4, 5, 7, 8, 11, 15};

std::optional<MesajTuru> hamDegerden(unsigned deger);  // none for 9 and above
const char* ad(MesajTuru);                             // Turkish display name, e.g. "Fotoğraf"
const char* vakaAdi(MesajTuru);                        // the case name, e.g. "foto"
constexpr bool medyaMi(MesajTuru t) { return static_cast<uint8_t>(t) >= 2; }
// Maps the client's ZMESSAGETYPE to a kind; none when the type is not counted.
std::optional<MesajTuru> whatsapp(int64_t tip);
}  // namespace mesajTuru

// One counted message; kept at 24 bytes, there is one per message of the store.
struct Mesaj {
    static constexpr int32_t ben = -1;         // sent by the user
    static constexpr int32_t bilinmiyor = -2;  // group message of an unknown sender

    int32_t sohbet = 0;
    int32_t gonderen = 0;
    double tarih = 0;  // seconds since 1970-01-01 UTC
    MesajTuru tur = MesajTuru::yazi;

    bool bendenMi() const { return gonderen == ben; }
    bool operator==(const Mesaj&) const = default;
};
static_assert(sizeof(Mesaj) <= 24);

// Half-open run [bas, son) of Veri::mesajlar.
struct Aralik {
    size_t bas = 0;
    size_t son = 0;
    size_t size() const { return son - bas; }
    bool empty() const { return son == bas; }
    bool operator==(const Aralik&) const = default;
};

class Veri {
public:
    Veri() = default;
    // Sorts the messages by chat, then time (stable) and builds `aralik`.
    Veri(std::vector<Kisi> kisiler, std::vector<Sohbet> sohbetler, std::vector<Mesaj> mesajlar);
    // The same for the messages of all parts joined in order.
    static Veri parcalardan(std::vector<Kisi> kisiler, std::vector<Sohbet> sohbetler,
                            std::vector<std::vector<Mesaj>> parcalar);

    std::vector<Kisi> kisiler;
    std::vector<Sohbet> sohbetler;

    const std::vector<Mesaj>& mesajlar() const { return mesajlar_; }
    const std::vector<Aralik>& aralik() const { return aralik_; }
    // The messages of one chat, in time order; the index must be valid.
    std::span<const Mesaj> mesajlar(size_t sohbet) const;
    bool operator==(const Veri&) const = default;

private:
    void siraya(std::vector<std::vector<Mesaj>> parcalar);

    std::vector<Mesaj> mesajlar_;
    std::vector<Aralik> aralik_;
};

// Navigation target of a list row or a detail window.
struct Hedef {
    enum class Tur : uint8_t { kisi = 0, grup = 1 };
    Tur tur = Tur::kisi;
    int64_t no = 0;  // person position, or chat id

    static Hedef kisi(int64_t i) { return {Tur::kisi, i}; }
    static Hedef grup(int64_t g) { return {Tur::grup, g}; }
    bool operator==(const Hedef&) const = default;
};

// Diagnostic counters of one read.
struct OkumaOzeti {
    int64_t rehberKisi = 0;
    int64_t kisi = 0;
    int64_t kisiRehberden = 0;
    int64_t kisiSohbetAdindan = 0;
    int64_t kisiProfilAdindan = 0;
    int64_t kisiNumaradan = 0;
    int64_t kisiTaninmayan = 0;
    int64_t birebir = 0;
    int64_t grup = 0;
    int64_t grupAyrildimDurum = 0;
    int64_t grupAyrildimUyelik = 0;
    int64_t grupAyrildimIkisi = 0;
    int64_t benimKimlik = 0;
    int64_t mesaj = 0;
    int64_t grupMesajiGondereniBilinmeyen = 0;
    std::map<int64_t, int64_t> sayilmayanTip;
    int64_t ayniGruptaAyniAdFarkliKisi = 0;
    std::map<int64_t, int64_t> yillar;
    bool degismezAcildi = false;
    int64_t kisiAdMesajdan = 0;
    int64_t kisiAdUyeden = 0;
    int64_t tarihiGecersiz = 0;
    int64_t kendiKimlikAyardan = 0;
    int64_t kendiKimlikUyelikten = 0;
    int64_t kendiSohbetimAtlandi = 0;
    bool rehberOkunamadi = false;
    std::string mesajTablosu;  // an Android store's message table that was read, "message" or "messages"
    // The optional tables and columns the chat store lacks ("ZWAPROFILEPUSHNAME",
    // "ZWACHATSESSION.ZSESSIONTYPE"): what they would tell is not known.
    std::vector<std::string> eksikler;
    // Exported chats whose own dates could not tell the day from the month:
    // the order was taken from the other exports, or else from the system's locale.
    int64_t tarihSirasiDigerDosyadan = 0;
    int64_t tarihSirasiYerelden = 0;
    bool operator==(const OkumaOzeti&) const = default;
};

}  // namespace orlivo
