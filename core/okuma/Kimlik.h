// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Identities, membership and names: how the client's addresses become the
// people of Veri, which of them is the user, which groups the user has left,
// who sent a group message and what everyone is called.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/Model.h"
#include "core/okuma/PkHarita.h"

namespace orlivo::kimlik {

// How the client's addresses end.
inline constexpr std::string_view telefonEki = "@s.whatsapp.net";
inline constexpr std::string_view grupEki = "@g.us";
inline constexpr std::string_view lidEki = "@lid";

using MetinHarita = std::unordered_map<std::string, std::string>;

struct Uyelik {
    int32_t sohbet = 0;
    uint32_t uye = 0;  // index into Calisma::uyeKimlikleri
    bool aktif = false;
};

// Sender of a kept group message whose member identity is resolved once the
// user's own identities are complete.
inline constexpr int32_t bekleyenGonderen = -3;

// The working maps of one read: the reader fills them, the steps below use
// and extend them.
struct Calisma {
    MetinHarita kanonik;                       // address book: identity -> canonical identity
    MetinHarita rehberAdi;                     // canonical identity -> address-book name
    std::vector<std::string> kendiAyardan;     // own identities in the preferences
    std::unordered_set<std::string> kendiHam;  // own identities as stored
    std::unordered_set<std::string> kendiKanonik;
    MetinHarita profilAdi, ortakAdi, uyeAdi, mesajAdi;     // identity -> name
    PkHarita<int64_t> grupDurumu;                          // ZWAGROUPINFO.Z_PK -> ZSTATE
    PkHarita<int32_t> sohbetNo;                            // ZWACHATSESSION.Z_PK -> chat index
    std::vector<std::optional<int64_t>> sohbetGrupDurumu;  // chat index -> group state
    std::vector<std::string> uyeKimlikleri;                // distinct member identities
    std::unordered_map<std::string, uint32_t> uyeKimlikNo;
    PkHarita<uint32_t> uyeKaydi;          // ZWAGROUPMEMBER.Z_PK -> index into uyeKimlikleri
    std::vector<Uyelik> uyelikler;        // in row order
    PkHarita<uint8_t> kendiUyeKayitlari;  // a set: the value is unused

    const std::string& kanonikBicim(const std::string& kimlik) const;
    uint32_t uyeKimligiNo(const std::string& kimlik);  // interns a member identity
};

// The person registry: canonical identity -> person index, in order of first
// registration, with every identity seen for each person.
class KisiDefteri {
public:
    explicit KisiDefteri(const Calisma& c) : c_(c) {}
    int32_t kisi(const std::string& kimlik);
    size_t sayi() const { return anahtarlar_.size(); }
    const std::string& anahtar(size_t i) const { return anahtarlar_[i]; }
    const std::vector<std::string>& takmaAdlar(size_t i) const { return takmaAdlar_[i]; }

private:
    const Calisma& c_;
    std::unordered_map<std::string, int32_t> no_;
    std::vector<std::string> anahtarlar_;
    std::vector<std::vector<std::string>> takmaAdlar_;
};

// True when a one-to-one chat's partner is the user (known from the preferences).
bool kendiSohbetimMi(const Calisma& c, const std::string& kimlik);

// Adds the identities of the user's own member records and, with three or more
// groups, the identity that is in nearly all of them; forms the canonical own set.
void kendiKimlikleriTamamla(Calisma& c, const std::vector<Sohbet>& sohbetler, OkumaOzeti& ozet);

// Sets ayrildim and uyeler of every group chat from the memberships.
void gruplariBelirle(Calisma& c, KisiDefteri& kisiler, std::vector<Sohbet>& sohbetler, OkumaOzeti& ozet);

// The sender behind a group member identity: the user, or a person
// (registered on first sight, so people follow the message order).
class GonderenCozucu {
public:
    GonderenCozucu(const Calisma& c, KisiDefteri& kisiler);
    int32_t gonderen(uint32_t uye);

private:
    const Calisma& c_;
    KisiDefteri& kisiler_;
    std::vector<int32_t> onbellek_;  // member identity index -> sender, once known
};

// Display names of all people; names one-to-one chats after their partner.
std::vector<Kisi> adlandir(const Calisma& c, const KisiDefteri& kisiler, std::vector<Sohbet>& sohbetler,
                           OkumaOzeti& ozet);

// The name of a person no source names: "Tanınmayan kişi " + last four
// characters of the identity's local part.
std::string taninmayanAdi(const std::string& anahtar);

}  // namespace orlivo::kimlik
