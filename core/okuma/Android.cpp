// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/okuma/Android.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

#include <filesystem>

#include "core/okuma/Acma.h"
#include "core/okuma/AndroidYedek.h"
#include "core/okuma/Ayarlar.h"
#include "core/okuma/Derleme.h"
#include "core/okuma/IstemciSaati.h"
#include "core/okuma/Dosya.h"
#include "core/okuma/Kimlik.h"
#include "core/okuma/Kirpma.h"
#include "core/okuma/RehberKartlari.h"
#include "core/okuma/Numara.h"
#include "core/Paralel.h"
#include "core/okuma/ParalelTarama.h"
#include "core/YerTutucu.h"

namespace orlivo::whatsAppOkuyucu::android {

namespace {

using kimlik::Calisma;
using Satir = SaltOkunurDB::Satir;
using T = MesajTuru;

struct TipSatiri {
    int64_t tip;
    MesajTuru tur;
};
// The types that are messages. Every other number is not: 7 system rows,
// 8 and 10 calls, 11 a message still waiting for its keys, 15 a deleted
// message, 27 and later group and community notices, polls and reactions.
constexpr TipSatiri tipler[] = {
    {0, T::yazi},       // text; a link when the link table lists the message
    {1, T::foto},       // photo
    {2, T::ses},        // audio file or voice message
    {3, T::video},      // video
    {4, T::yazi},       // contact card: text, as the iPhone counts it
    {5, T::yazi},       // location: text, as the iPhone counts it
    {9, T::belge},      // document
    {13, T::gif},       // GIF, a looping video
    {14, T::yazi},      // several contact cards
    {16, T::yazi},      // live location
    {20, T::cikartma},  // sticker
    {42, T::foto},      // photo to be viewed once
    {43, T::video},     // video to be viewed once
};

constexpr int64_t tipSiniri = 64;
constexpr auto tipTablosu = [] {
    std::array<int8_t, tipSiniri> t{};
    t.fill(-1);
    for (const TipSatiri& s : tipler) t[static_cast<size_t>(s.tip)] = static_cast<int8_t>(s.tur);
    return t;
}();

// Far above any address book's export.
constexpr size_t enFazlaKartDosyasi = size_t{256} << 20;

// The older layout marks a system row by its status, whatever its type.
constexpr int64_t eskiSistemDurumu = 6;
constexpr int64_t sistemTipi = 7;

// Identity text looked up without building a string per row.
struct MetinOzeti {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class D>
using MetinHaritasi = std::unordered_map<std::string, D, MetinOzeti, std::equal_to<>>;

enum class Duzen { eski, yeni };

// The own participant row of the older layout, and of some current stores.
const std::string kendiSatiri;

std::string_view metinDegeri(sqlite3_stmt* st, int sutun) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, sutun));
    return p ? std::string_view(p, static_cast<size_t>(sqlite3_column_bytes(st, sutun))) : std::string_view();
}

bool kisiKimligiMi(std::string_view k) { return k.ends_with(kimlik::telefonEki) || k.ends_with(kimlik::lidEki); }

// The maps the message rows are read against.
struct Okunan {
    Duzen duzen = Duzen::yeni;
    PkHarita<std::string> jidler;       // jid._id -> identity
    PkHarita<int32_t> grupSohbeti;      // a group's jid._id -> chat index
    MetinHaritasi<int32_t> eskiSohbet;  // older layout: chat identity -> chat index
    MetinHaritasi<uint32_t> eskiUye;    // older layout: member identity -> index into uyeKimlikleri
    std::vector<int64_t> linkler;       // messages with a link, sorted
};

// One range's messages, and the senders of the older layout that no
// participant row named, numbered from -1 down in bekleyenler.
struct Parca {
    MesajParcasi p;
    size_t link = SIZE_MAX;  // where the range stands in Okunan::linkler
    std::vector<std::string> yeniKimlikler;
    MetinHaritasi<int32_t> yeniNo;
};

void rehberiOku(const Kaynak::Dosya& depo, Calisma& c, OkumaOzeti& ozet) {
    if (depo.yol.empty() || !dosya::var(depo.yol)) return;
    try {
        SaltOkunurDB db = ac(depo, ozet);
        if (!db.tabloVarMi("wa_contacts")) return;
        const auto sutun = [&](const char* ad) { return db.sutunVarMi("wa_contacts", ad) ? ad : "NULL"; };
        db.satirlar(std::string("SELECT jid, ") + sutun("display_name") + ", " + sutun("wa_name") + ", " +
                        sutun("raw_contact_id") + " FROM wa_contacts WHERE jid IS NOT NULL AND jid <> ''",
                    [&](const Satir& s) {
                        const std::string w = *s.metin(0);
                        std::string ad = kirpilmis(s, 1);
                        // A name from the phone's address book has its raw contact there;
                        // one without is the name the client shows for the chat.
                        if (!ad.empty() && s.tamsayi(3) > 0) {
                            c.kanonik[w] = w;
                            if (c.rehberAdi.try_emplace(w, std::move(ad)).second) ++ozet.rehberKisi;
                        } else if (!ad.empty()) {
                            c.ortakAdi[w] = std::move(ad);
                        }
                        if (std::string kendi = kirpilmis(s, 2); !kendi.empty()) c.profilAdi[w] = std::move(kendi);
                    });
    } catch (const OkumaHatasi&) {
        c.kanonik.clear();
        c.rehberAdi.clear();
        c.ortakAdi.clear();
        c.profilAdi.clear();
        ozet.rehberOkunamadi = true;
    }
}

// The user's own country, the one a number written without its country code
// is in: that of the own number, else the most common among the store's people.
std::string kendiBolgesi(const Calisma& c, const Okunan& o) {
    const auto rakamlari = [](const std::string& k) { return k.substr(0, k.find('@')); };
    for (const std::string& k : c.kendiAyardan)
        if (std::string b = numara::bolgesi(rakamlari(k)); !b.empty()) return b;
    std::map<std::string, int> sayi;
    o.jidler.herBiri([&](int64_t, const std::string& k) {
        if (k.ends_with(kimlik::telefonEki)) ++sayi[numara::bolgesi(rakamlari(k))];
    });
    for (const auto& [k, _] : c.kanonik)
        if (k.ends_with(kimlik::telefonEki)) ++sayi[numara::bolgesi(rakamlari(k))];
    sayi.erase("");
    const auto enCok =
        std::max_element(sayi.begin(), sayi.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return enCok == sayi.end() ? std::string() : enCok->first;
}

// Names from an address-book export, for the numbers wa.db does not name.
void kartlariOku(const std::string& yol, Calisma& c, const Okunan& o, OkumaOzeti& ozet) {
    if (yol.empty()) return;
    const auto icerik = dosya::bastan(yol, enFazlaKartDosyasi);
    if (!icerik) {
        ozet.rehberOkunamadi = true;
        return;
    }
    const std::string bolge = kendiBolgesi(c, o);
    for (const RehberKarti& kart : whatsAppOkuyucu::kartlariOku(*icerik))
        for (const std::string& n : kart.numaralar) {
            const auto k = numara::kimligi(n, bolge);
            if (!k) continue;
            c.kanonik.try_emplace(*k, *k);
            if (c.rehberAdi.try_emplace(*k, kart.ad).second) ++ozet.rehberKisi;
        }
}

void ayarlariOku(const std::string& yol, Calisma& c, OkumaOzeti& ozet) {
    if (yol.empty()) return;
    const auto icerik = dosya::bastan(yol, ayarlar::enFazlaBoyut);
    if (!icerik) return;
    c.kendiAyardan = kendiKimlikleri(*icerik);
    ozet.kendiKimlikAyardan = static_cast<int64_t>(c.kendiAyardan.size());
    for (const auto& k : c.kendiAyardan) c.kendiKanonik.insert(c.kanonikBicim(k));
}

// The store in the middle of the client's own migration holds both tables:
// the one with more rows holds the messages.
Duzen duzenSec(const SaltOkunurDB& db) {
    const bool yeni = db.tabloVarMi("message") && db.tabloVarMi("chat") && db.tabloVarMi("jid");
    const bool eski = db.tabloVarMi("messages") && db.tabloVarMi("chat_list");
    if (yeni && eski) {
        int64_t yeniSayi = 0, eskiSayi = 0;
        db.satirlar("SELECT (SELECT count(*) FROM message), (SELECT count(*) FROM messages)", [&](const Satir& s) {
            yeniSayi = s.tamsayi(0);
            eskiSayi = s.tamsayi(1);
        });
        return eskiSayi > yeniSayi ? Duzen::eski : Duzen::yeni;
    }
    return eski ? Duzen::eski : Duzen::yeni;
}

// jid rows, and the linked identities that jid_map ties to a phone number.
// Stores of the older layout gain both tables on their way to the current one.
void jidleriOku(const SaltOkunurDB& db, Calisma& c, Okunan& o) {
    const std::string ham = db.sutunVarMi("jid", "raw_string") ? "raw_string" : "NULL";
    db.satirlar("SELECT _id, user, server, " + ham + " FROM jid", [&](const Satir& s) {
        std::string k;
        if (const auto ham = s.metin(3)) k = *ham;
        else if (const auto kullanici = s.metin(1), sunucu = s.metin(2); kullanici && sunucu)
            k = *kullanici + "@" + *sunucu;
        o.jidler.koy(s.tamsayi(0), std::move(k));
    });
    if (!db.tabloVarMi("jid_map")) return;
    db.satirlar("SELECT lid_row_id, jid_row_id FROM jid_map", [&](const Satir& s) {
        const std::string* lid = o.jidler.bul(s.tamsayi(0));
        const std::string* telefon = o.jidler.bul(s.tamsayi(1));
        if (!lid || !telefon || lid->empty() || telefon->empty()) return;
        c.kanonik.try_emplace(*telefon, *telefon);
        c.kanonik[*lid] = *telefon;
    });
}

// One chat row: a one-to-one chat or a group, or nothing (status, broadcast,
// newsletter and call-log pseudo chats, chats the user removed, notes to self).
std::optional<int32_t> sohbetEkle(const std::string& jid, const std::string& konu, bool gizli, Calisma& c,
                                  kimlik::KisiDefteri& kisiler, std::vector<Sohbet>& sohbetler, OkumaOzeti& ozet) {
    const bool grup = jid.ends_with(kimlik::grupEki);
    if (gizli || !(grup || kisiKimligiMi(jid))) return std::nullopt;
    if (!grup && kimlik::kendiSohbetimMi(c, jid)) {
        ++ozet.kendiSohbetimAtlandi;
        return std::nullopt;
    }
    const auto no = static_cast<int32_t>(sohbetler.size());
    if (grup) {
        std::string ad = kirp(konu);
        if (ad.empty()) ad = yerTutucu::adsizGrup;
        sohbetler.push_back(Sohbet{no, true, std::move(ad), std::nullopt, false, {}});
    } else {
        sohbetler.push_back(Sohbet{no, false, {}, kisiler.kisi(jid), false, {}});
    }
    c.sohbetGrupDurumu.push_back(std::nullopt);
    return no;
}

void sohbetleriOku(const SaltOkunurDB& db, Calisma& c, Okunan& o, kimlik::KisiDefteri& kisiler,
                   std::vector<Sohbet>& sohbetler, OkumaOzeti& ozet) {
    const bool eski = o.duzen == Duzen::eski;
    const char* tablo = eski ? "chat_list" : "chat";
    const std::string gizli = db.sutunVarMi(tablo, "hidden") ? "hidden" : "0";
    const std::string konu = db.sutunVarMi(tablo, "subject") ? "subject" : "NULL";
    const std::string sql = eski ? "SELECT _id, key_remote_jid, " + konu + ", " + gizli + " FROM chat_list ORDER BY _id"
                                 : "SELECT _id, jid_row_id, " + konu + ", " + gizli + " FROM chat ORDER BY _id";
    db.satirlar(sql, [&](const Satir& s) {
        std::string jid;
        if (eski) {
            jid = s.metin(1).value_or("");
        } else if (const std::string* j = o.jidler.bul(s.tamsayi(1))) {
            jid = *j;
        }
        const auto no = sohbetEkle(jid, s.metin(2).value_or(""), s.tamsayi(3) == 1, c, kisiler, sohbetler, ozet);
        if (!no) return;
        c.sohbetNo.koy(s.tamsayi(0), *no);
        if (eski) o.eskiSohbet.try_emplace(jid, *no);
        else o.grupSohbeti.koy(s.tamsayi(1), *no);
    });
}

// Current members, and in the current layout the past ones as inactive rows.
// The older layout lists no past members: a group without the user's own row,
// in a store that lists the user elsewhere, is one the user has left.
void uyeleriOku(const SaltOkunurDB& db, Calisma& c, Okunan& o, const std::vector<Sohbet>& sohbetler) {
    std::vector<uint8_t> kendimVar(sohbetler.size(), 0);
    const auto uye = [&](int32_t sohbet, const std::string& kimlik, bool aktif) {
        if (!sohbetler[sohbet].grup) return;
        if (kimlik == kendiSatiri) kendimVar[sohbet] = 1;
        c.uyelikler.push_back({sohbet, c.uyeKimligiNo(kimlik), aktif});
    };
    if (o.duzen == Duzen::eski) {
        if (db.tabloVarMi("group_participants"))
            db.satirlar("SELECT gjid, jid FROM group_participants ORDER BY _id", [&](const Satir& s) {
                const auto g = s.metin(0), j = s.metin(1);
                if (!g || !j) return;
                if (const auto it = o.eskiSohbet.find(*g); it != o.eskiSohbet.end()) uye(it->second, *j, true);
            });
        if (std::find(kendimVar.begin(), kendimVar.end(), 1) != kendimVar.end())
            for (const Sohbet& s : sohbetler)
                if (s.grup && !kendimVar[s.id]) uye(static_cast<int32_t>(s.id), kendiSatiri, false);
        for (uint32_t i = 0; i < c.uyeKimlikleri.size(); ++i) o.eskiUye.try_emplace(c.uyeKimlikleri[i], i);
    } else {
        // Every person's jid row may send: each is a member identity, so the scan finds it.
        o.jidler.herBiri([&](int64_t satir, const std::string& k) {
            if (k == kendiSatiri || kisiKimligiMi(k)) c.uyeKaydi.koy(satir, c.uyeKimligiNo(k));
        });
        const auto oku = [&](const char* tablo, bool aktif) {
            if (!db.tabloVarMi(tablo)) return;
            db.satirlar(std::string("SELECT group_jid_row_id, user_jid_row_id FROM ") + tablo + " ORDER BY _id",
                        [&](const Satir& s) {
                            const int32_t* sohbet = o.grupSohbeti.bul(s.tamsayi(0));
                            const std::string* k = o.jidler.bul(s.tamsayi(1));
                            if (sohbet && k) uye(*sohbet, *k, aktif);
                        });
        };
        oku("group_participant_user", true);
        oku("group_past_participant_user", false);
    }
    if (c.uyeKimlikNo.contains(kendiSatiri)) c.kendiHam.insert(kendiSatiri);
}

void linkleriOku(const SaltOkunurDB& db, Okunan& o) {
    const char* tablo = o.duzen == Duzen::eski ? "messages_links" : "message_link";
    if (!db.tabloVarMi(tablo) || !db.sutunVarMi(tablo, "message_row_id")) return;
    db.satirlar(std::string("SELECT message_row_id FROM ") + tablo,
                [&](const Satir& s) { o.linkler.push_back(s.tamsayi(0)); });
    std::sort(o.linkler.begin(), o.linkler.end());
}

// The rules of one message row, read-only on the maps, so ranges run on
// several threads at once.
class Kurallar {
public:
    Kurallar(const Calisma& c, const Okunan& o, const std::vector<Sohbet>& sohbetler, double simdi)
        : c_(c), o_(o), simdi_(simdi) {
        ortak_.reserve(sohbetler.size());
        for (const Sohbet& s : sohbetler) ortak_.push_back(s.kisi ? static_cast<int32_t>(*s.kisi) : -1);
    }

    // Columns: chat, from me, type, time in ms, sender, _id; the older layout's status last.
    template <Duzen D>
    void satir(sqlite3_stmt* st, Parca& parca) const {
        MesajParcasi& p = parca.p;
        int64_t tip = sqlite3_column_int64(st, 2);
        if constexpr (D == Duzen::eski)
            if (sqlite3_column_int64(st, 6) == eskiSistemDurumu) tip = sistemTipi;
        const auto t = tur(tip);
        if (!t) {
            ++p.sayilmayanTip[tip];
            return;
        }
        const int32_t* sohbet = sohbetBul<D>(st);
        sqlite3_value* zaman = sqlite3_column_value(st, 3);
        if (!sohbet || sqlite3_value_type(zaman) == SQLITE_NULL) return;
        // Counted from 2001 as the iPhone's clock is, so that one instant reads
        // as the very same number from either phone.
        const double an = (sqlite3_value_double(zaman) - unixIle2001Farki * 1000) / 1000 + unixIle2001Farki;
        if (!(an >= enErkenTarih && an <= simdi_ + gelecekPayi)) {
            ++p.tarihiGecersiz;
            return;
        }
        const MesajTuru kind = *t == T::yazi && tip == 0 && linkMi(sqlite3_column_int64(st, 5), parca) ? T::link : *t;
        const bool benden = sqlite3_column_int64(st, 1) == 1;
        int32_t gonderen = benden ? Mesaj::ben : ortak_[*sohbet];
        if (!benden && gonderen < 0) {
            const std::optional<int32_t> uye = uyeBul<D>(st, parca);
            if (uye) {
                gonderen = kimlik::bekleyenGonderen;
                p.bekleyenler.push_back(*uye);
            } else {
                gonderen = Mesaj::bilinmiyor;
                ++p.gondereniBilinmeyen;
            }
        }
        p.mesajlar.push_back(Mesaj{*sohbet, gonderen, an, kind});
    }

private:
    // A range's rows come in _id order, so it walks the sorted link ids once
    // instead of looking each message up; a step back searches anew.
    bool linkMi(int64_t id, Parca& parca) const {
        const std::vector<int64_t>& l = o_.linkler;
        size_t& i = parca.link;
        if (i > l.size() || (i > 0 && l[i - 1] >= id))
            i = static_cast<size_t>(std::lower_bound(l.begin(), l.end(), id) - l.begin());
        while (i < l.size() && l[i] < id) ++i;
        return i < l.size() && l[i] == id;
    }

    template <Duzen D>
    const int32_t* sohbetBul(sqlite3_stmt* st) const {
        if constexpr (D == Duzen::yeni) {
            return c_.sohbetNo.bul(sqlite3_column_int64(st, 0));
        } else {
            const auto it = o_.eskiSohbet.find(metinDegeri(st, 0));
            return it == o_.eskiSohbet.end() ? nullptr : &it->second;
        }
    }

    // The member identity of a group message's sender; one the participant
    // rows did not name gets a number of the range's own.
    template <Duzen D>
    std::optional<int32_t> uyeBul(sqlite3_stmt* st, Parca& parca) const {
        if constexpr (D == Duzen::yeni) {
            if (sqlite3_column_type(st, 4) == SQLITE_NULL) return std::nullopt;
            const uint32_t* no = c_.uyeKaydi.bul(sqlite3_column_int64(st, 4));
            return no ? std::optional<int32_t>(static_cast<int32_t>(*no)) : std::nullopt;
        } else {
            const std::string_view k = metinDegeri(st, 4);
            if (!kisiKimligiMi(k)) return std::nullopt;
            if (const auto it = o_.eskiUye.find(k); it != o_.eskiUye.end()) return static_cast<int32_t>(it->second);
            const auto [it, yeni] =
                parca.yeniNo.try_emplace(std::string(k), -1 - static_cast<int32_t>(parca.yeniKimlikler.size()));
            if (yeni) parca.yeniKimlikler.emplace_back(k);
            return it->second;
        }
    }

    const Calisma& c_;
    const Okunan& o_;
    std::vector<int32_t> ortak_;  // chat index -> partner, or -1 for a group
    double simdi_;
};

std::vector<MesajParcasi> mesajlariOku(ParalelTarama& tarama, Calisma& c, const Okunan& o,
                                       const std::vector<Sohbet>& sohbetler, double simdi, OkumaOzeti& ozet) {
    const Kurallar kurallar(c, o, sohbetler, simdi);
    std::vector<Parca> parcalar;
    const auto hazirla = [&](const std::vector<ParalelTarama::Aralik>& araliklar) {
        std::vector<MesajParcasi> bos;
        parcalariAyir(bos, araliklar);
        parcalar.resize(bos.size());
        for (size_t i = 0; i < bos.size(); ++i) parcalar[i].p = std::move(bos[i]);
    };
    if (o.duzen == Duzen::yeni)
        tarama.tara("chat_row_id, from_me, message_type, timestamp, sender_jid_row_id, _id", hazirla,
                    [&](size_t i, size_t, const Satir& s) { kurallar.satir<Duzen::yeni>(s.ham(), parcalar[i]); });
    else
        tarama.tara("key_remote_jid, key_from_me, media_wa_type, timestamp, remote_resource, _id, status", hazirla,
                    [&](size_t i, size_t, const Satir& s) { kurallar.satir<Duzen::eski>(s.ham(), parcalar[i]); });
    std::vector<MesajParcasi> sonuc;
    sonuc.reserve(parcalar.size());
    for (Parca& parca : parcalar) {
        for (int32_t& u : parca.p.bekleyenler)
            if (u < 0) u = static_cast<int32_t>(c.uyeKimligiNo(parca.yeniKimlikler[static_cast<size_t>(-1 - u)]));
        sonuc.push_back(std::move(parca.p));
    }
    parcalariSay(sonuc, c, ozet);
    return sonuc;
}

// msgstore.db, or the store inside an encrypted backup, decrypted in memory.
SaltOkunurDB depoyuAc(const Kaynak& kaynak, OkumaOzeti& ozet) {
    const std::string& yol = kaynak.sohbet.yol;
    if (!sifreliMi(yol)) return ac(kaynak.sohbet, ozet);
    if (kaynak.anahtar.empty()) throw OkumaHatasi::anahtarGerekli();
    std::error_code ec;
    const auto boy = dosya::tur(yol) == dosya::Tur::duzenli ? std::filesystem::file_size(yol, ec) : 0;
    const auto icerik = ec ? std::nullopt : dosya::bastan(yol, boy);
    if (!icerik) throw OkumaHatasi::erisimYok(SQLITE_CANTOPEN);
    return SaltOkunurDB::bellekten(coz(yol, *icerik, kaynak.anahtar));
}

// The value of <string name="ad">value</string>, with XML's five entities.
std::optional<std::string> dizeDegeri(std::string_view xml, std::string_view ad) {
    const std::string isaret = "name=\"" + std::string(ad) + "\"";
    const size_t yer = xml.find(isaret);
    if (yer == std::string_view::npos) return std::nullopt;
    const size_t bas = xml.find('>', yer + isaret.size());
    const size_t son = bas == std::string_view::npos ? bas : xml.find('<', bas);
    if (son == std::string_view::npos) return std::nullopt;
    std::string deger(xml.substr(bas + 1, son - bas - 1));
    static constexpr std::pair<std::string_view, char> varliklar[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string sonuc;
    for (size_t i = 0; i < deger.size(); ++i) {
        bool cozuldu = false;
        for (const auto& [varlik, harf] : varliklar)
            if (deger.compare(i, varlik.size(), varlik) == 0) {
                sonuc += harf;
                i += varlik.size() - 1;
                cozuldu = true;
                break;
            }
        if (!cozuldu) sonuc += deger[i];
    }
    return sonuc;
}

bool rakamlarMi(std::string_view s) {
    return !s.empty() && s.size() <= 20 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<MesajTuru> tur(int64_t tip) {
    // Unsigned bound test: negative types fall outside the table too.
    if (static_cast<uint64_t>(tip) >= tipSiniri) return std::nullopt;
    const int8_t t = tipTablosu[static_cast<size_t>(tip)];
    if (t < 0) return std::nullopt;
    return static_cast<MesajTuru>(t);
}

std::vector<std::string> kendiKimlikleri(std::string_view xml) {
    std::string numara = dizeDegeri(xml, "registration_jid").value_or("");
    if (numara.ends_with(kimlik::telefonEki)) numara.resize(numara.size() - kimlik::telefonEki.size());
    if (!rakamlarMi(numara)) {
        const auto cc = dizeDegeri(xml, "cc"), ph = dizeDegeri(xml, "ph");
        numara = cc && ph ? *cc + *ph : std::string();
    }
    if (!rakamlarMi(numara)) return {};
    return {numara + std::string(kimlik::telefonEki)};
}

Veri oku(const Kaynak& kaynak, const std::function<void(const char*)>& bildir, double simdi, OkumaOzeti& ozet) {
    Calisma c;
    Okunan o;
    bildir("Rehber okunuyor");
    rehberiOku(kaynak.rehber, c, ozet);

    SaltOkunurDB db = depoyuAc(kaynak, ozet);
    o.duzen = duzenSec(db);
    // Views in their place could run any query, endless ones too.
    if (o.duzen == Duzen::yeni) db.gercekTablolar({"message", "chat", "jid"});
    else db.gercekTablolar({"messages", "chat_list"});
    ozet.mesajTablosu = o.duzen == Duzen::yeni ? "message" : "messages";
    kimlik::KisiDefteri kisiler(c);
    std::vector<Sohbet> sohbetler;
    std::vector<MesajParcasi> parcalar;
    {
        // Every table is read in the one snapshot the scan starts; it ends with the scan.
        ParalelTarama tarama(db, ozet.mesajTablosu, paralel::iplikSayisi());
        bildir("Kişiler okunuyor");
        if (db.tabloVarMi("jid")) jidleriOku(db, c, o);
        ayarlariOku(kaynak.ayarlar, c, ozet);
        kartlariOku(kaynak.kartlar, c, o, ozet);
        bildir("Sohbetler okunuyor");
        sohbetleriOku(db, c, o, kisiler, sohbetler, ozet);
        bildir("Grup üyeleri okunuyor");
        uyeleriOku(db, c, o, sohbetler);
        linkleriOku(db, o);
        bildir("Mesajlar okunuyor");
        parcalar = mesajlariOku(tarama, c, o, sohbetler, simdi, ozet);
    }
    db.kapat();

    bildir("Hesaplanıyor");
    return derle(c, kisiler, std::move(sohbetler), std::move(parcalar), ozet);
}

}  // namespace orlivo::whatsAppOkuyucu::android
