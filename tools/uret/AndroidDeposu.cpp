// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The same world as an Android phone keeps it: msgstore.db in the current
// layout (message, chat, jid, group_participant_user, jid_map) or the older
// one (messages, chat_list, group_participants), wa.db and the preferences XML.
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>

#include "tools/uret/Adlar.h"
#include "core/okuma/AndroidYedek.h"
#include "core/OkumaHatasi.h"
#include "tools/uret/VeriTabani.h"
#include "tools/uret/Yazicilar.h"

namespace uret {

namespace {

// Turns a generated world into the files an Android phone would hold, with androidYaz as the entry
// point. Inside it a Yazici fills the message database in one pass, in either layout, and the
// contacts database, preferences and vCard file follow as the options ask. Identities, chats and
// messages are tied together by row numbers that the code works out itself, so the order of
// inserts matters. One random generator is passed through the steps that need chance, and adding
// or moving a draw shifts what comes after it. androidYedegiYaz is a separate later step that
// reads a finished store file and wraps it as a backup.
const char* const ortakSema = R"(
CREATE TABLE props (_id INTEGER PRIMARY KEY AUTOINCREMENT, key TEXT UNIQUE, value TEXT);
CREATE TABLE jid (_id INTEGER PRIMARY KEY AUTOINCREMENT, user TEXT NOT NULL, server TEXT NOT NULL,
  agent INTEGER, device INTEGER, type INTEGER, raw_string TEXT);
CREATE TABLE jid_map (lid_row_id INTEGER PRIMARY KEY NOT NULL, jid_row_id INTEGER NOT NULL);
)";

// Chats, senders and members point to rows of the jid table here instead of repeating the identity
// as text. Since chat.jid_row_id is UNIQUE, two chats of the world with one jid would make the
// second insert fail.
const char* const yeniSema = R"(
CREATE TABLE chat (_id INTEGER PRIMARY KEY AUTOINCREMENT, jid_row_id INTEGER UNIQUE, hidden INTEGER,
  subject TEXT, created_timestamp INTEGER, display_message_row_id INTEGER, last_message_row_id INTEGER,
  last_read_message_row_id INTEGER, archived INTEGER, sort_timestamp INTEGER, unseen_message_count INTEGER);
CREATE TABLE message (_id INTEGER PRIMARY KEY AUTOINCREMENT, chat_row_id INTEGER NOT NULL, from_me INTEGER NOT NULL,
  key_id TEXT NOT NULL, sender_jid_row_id INTEGER, status INTEGER, broadcast INTEGER, recipient_count INTEGER,
  participant_hash TEXT, origination_flags INTEGER, origin INTEGER, timestamp INTEGER, received_timestamp INTEGER,
  receipt_server_timestamp INTEGER, message_type INTEGER, text_data TEXT, starred INTEGER, lookup_tables INTEGER,
  sort_id INTEGER NOT NULL DEFAULT 0);
CREATE TABLE message_link (_id INTEGER PRIMARY KEY AUTOINCREMENT, chat_row_id INTEGER, message_row_id INTEGER,
  link_index INTEGER);
CREATE TABLE message_system (message_row_id INTEGER PRIMARY KEY, action_type INTEGER NOT NULL);
CREATE TABLE group_participant_user (_id INTEGER PRIMARY KEY AUTOINCREMENT, group_jid_row_id INTEGER NOT NULL,
  user_jid_row_id INTEGER NOT NULL, rank INTEGER, pending INTEGER);
CREATE TABLE group_past_participant_user (_id INTEGER PRIMARY KEY AUTOINCREMENT, group_jid_row_id INTEGER NOT NULL,
  user_jid_row_id INTEGER NOT NULL, is_leave INTEGER, timestamp INTEGER);
)";

// Identities are stored as text in each row here, so no jid row is needed to write chats, members
// or messages. The message type column, media_wa_type, is TEXT, which is why mesajlar turns the
// number into a string for this layout.
const char* const eskiSema = R"(
CREATE TABLE chat_list (_id INTEGER PRIMARY KEY AUTOINCREMENT, key_remote_jid TEXT UNIQUE, message_table_id INTEGER,
  subject TEXT, creation INTEGER, last_read_message_table_id INTEGER, archived INTEGER, sort_timestamp INTEGER,
  hidden INTEGER);
CREATE TABLE messages (_id INTEGER PRIMARY KEY AUTOINCREMENT, key_remote_jid TEXT NOT NULL,
  key_from_me INTEGER, key_id TEXT NOT NULL, status INTEGER, needs_push INTEGER, data TEXT, timestamp INTEGER,
  media_url TEXT, media_mime_type TEXT, media_wa_type TEXT, media_size INTEGER, media_name TEXT,
  latitude REAL, longitude REAL, remote_resource TEXT, received_timestamp INTEGER, send_timestamp INTEGER,
  receipt_server_timestamp INTEGER, starred INTEGER);
CREATE TABLE messages_links (_id INTEGER PRIMARY KEY AUTOINCREMENT, key_remote_jid TEXT, message_row_id INTEGER,
  link_index INTEGER);
CREATE TABLE group_participants (_id INTEGER PRIMARY KEY AUTOINCREMENT, gjid TEXT NOT NULL, jid TEXT NOT NULL,
  admin INTEGER, pending INTEGER, sent_sender_key INTEGER);
)";

// The jid column has no UNIQUE constraint, and kartlar relies on that when it writes a second card
// for a number it has already written.
const char* const rehberSema = R"(
CREATE TABLE wa_contacts (_id INTEGER PRIMARY KEY AUTOINCREMENT, jid TEXT NOT NULL, is_whatsapp_user BOOLEAN NOT NULL,
  status TEXT, number TEXT, raw_contact_id INTEGER, display_name TEXT, phone_type INTEGER, phone_label TEXT,
  given_name TEXT, family_name TEXT, wa_name TEXT, sort_name TEXT, nickname TEXT, company TEXT, title TEXT);
)";

// The iPhone's ZMESSAGETYPE of the world's messages as Android's type numbers.
int64_t androidTipi(uint8_t tip) {
    // The two numberings overlap, so a value must not be converted twice or compared with the
    // wrong side. Video and voice swap places (2 becomes 3, 3 becomes 2), and 7 is a link before
    // the conversion but a system row after it. For that reason mesajlar looks for system rows in
    // the converted value and for links in the original one.
    switch (tip) {
        case 0: return 0;    // text
        case 1: return 1;    // photo
        case 2: return 3;    // video
        case 3: return 2;    // voice
        case 4: return 4;    // contact card
        case 5: return 5;    // location
        case 7: return 0;    // a link is text with a row in the link table
        case 8: return 9;    // document
        case 11: return 13;  // GIF
        case 14: return 15;  // deleted
        case 15: return 20;  // sticker
        // Group events (6), encryption notices (10) and any type not listed above end up here, so
        // a new kind of message needs its own case or it will be stored as a system row.
        default: return 7;   // system rows
    }
}

// Writes one message database from start to end. The world, the messages and the generator are
// held by reference, so they must outlive the writer. It is meant for a single call of yaz,
// because the row numbers kept in jidler_ match a jid table that started out empty.
class Yazici {
public:
    Yazici(const std::string& yol, const Dunya& d, const std::vector<Olay>& o, Zar& zar, bool eski)
        : db_(yol), d_(d), olaylar_(o), zar_(zar), eski_(eski) {}

    // Both schemas come before any insert. Chats go first, then members, messages and identity
    // pairs; in the current layout this order also decides the jid row numbers, as each identity
    // gets its row when it is first met. The pairs come last and add rows for people who have not
    // appeared until then.
    void yaz() {
        db_.hizliYazmayaBasla();
        db_.calistir(ortakSema);
        db_.calistir(eski_ ? eskiSema : yeniSema);
        db_.komut("INSERT INTO props (key, value) VALUES ('db_version', ?)")
            .metin(std::string(eski_ ? "1" : "3"))
            .calistir();
        sohbetler();
        uyeler();
        mesajlar();
        jidEslesmeleri();
        db_.bitir();
    }

private:
    // The jid row of an identity, written on first use.
    int64_t jid(const std::string& kimlik) {
        // An identity seen before returns its known number without touching the database, so
        // callers can ask for the same one as often as they like.
        const auto it = jidler_.find(kimlik);
        if (it != jidler_.end()) return it->second;
        // Splits an identity into user, device and server: "123:4@lid" gives user "123", device 4
        // and server "lid". Without an "@" the whole text is the user and the server is empty, and
        // without a colon the device is 0. A colon that is not followed by a number makes stoll
        // throw.
        const size_t at = kimlik.find('@');
        std::string kullanici = kimlik.substr(0, at), sunucu = at == std::string::npos ? "" : kimlik.substr(at + 1);
        int64_t cihaz = 0;
        if (const size_t iki = kullanici.find(':'); iki != std::string::npos) {
            cihaz = std::stoll(kullanici.substr(iki + 1));
            kullanici.resize(iki);
        }
        // The raw_string column keeps the identity whole, device part included, while user and
        // server hold the pieces. Groups are told apart by their server and get type 1.
        db_.komut("INSERT INTO jid (user, server, agent, device, type, raw_string) VALUES (?,?,0,?,?,?)")
            .metin(kullanici)
            .metin(sunucu)
            .tam(cihaz)
            .tam(sunucu == "g.us" ? 1 : 0)
            .metin(kimlik)
            .calistir();
        // The number is counted, not asked from the database: with three identities known, the
        // next row is 4. This agrees with AUTOINCREMENT as long as the table began empty, this is
        // the one place that inserts into jid, and each insert is followed by an entry in the map.
        const auto no = static_cast<int64_t>(jidler_.size()) + 1;
        jidler_.emplace(kimlik, no);
        return no;
    }

    // Each chat gets its index in the world plus one as its row number, set explicitly. mesajlar
    // computes the same o.sohbet + 1 for its messages, so no chat may be skipped or renumbered
    // here, not even a removed one, which is written with hidden set.
    void sohbetler() {
        for (size_t i = 0; i < d_.sohbetler.size(); ++i) {
            const Sohbet& s = d_.sohbetler[i];
            // A one-to-one chat gets no subject. Its name reaches the phone through the contacts
            // database, where rehberYazAndroid collects it.
            const auto konu =
                s.grup() || s.tur == Sohbet::Tur::yayin || s.tur == Sohbet::Tur::kanal ? bossaYok(s.ad) : std::nullopt;
            // The world counts seconds, Android counts milliseconds; a fraction below a
            // millisecond is cut off.
            const int64_t olusma = static_cast<int64_t>(s.bas * 1000);
            if (eski_) {
                db_.komut(
                       "INSERT INTO chat_list (_id, key_remote_jid, subject, creation, archived, hidden)"
                       " VALUES (?,?,?,?,?,?)")
                    .tam(static_cast<int64_t>(i) + 1)
                    .metin(s.jid)
                    .metin(konu)
                    .tam(olusma)
                    .tam(zar_.olasilik(0.1))
                    .tam(s.kaldirildi)
                    .calistir();
            } else {
                // Fetched before the chat row is written, so that the jid row it points to already
                // exists.
                const int64_t j = jid(s.jid);
                db_.komut(
                       "INSERT INTO chat (_id, jid_row_id, hidden, subject, created_timestamp, archived)"
                       " VALUES (?,?,?,?,?,?)")
                    .tam(static_cast<int64_t>(i) + 1)
                    .tam(j)
                    .tam(s.kaldirildi)
                    .metin(konu)
                    .tam(olusma)
                    .tam(zar_.olasilik(0.1))
                    .calistir();
            }
        }
    }

    // A group the user has left lists the user among its past members; the
    // older layout, which keeps no past members, leaves the own row out.
    void uyeler() {
        // Prepared once and run again for every current member of every group; only its bound
        // values change between rows.
        Komut simdiki = db_.komut(eski_ ? "INSERT INTO group_participants (gjid, jid, admin, pending) VALUES (?,?,?,0)"
                                        : "INSERT INTO group_participant_user (group_jid_row_id, user_jid_row_id, rank,"
                                          " pending) VALUES (?,?,?,0)");
        for (const Sohbet& s : d_.sohbetler) {
            if (!s.grup()) continue;
            // An inactive member is left out of the older layout and becomes a past member in the
            // current one. The chance of being an admin is drawn just for active members, so the
            // number of draws depends on the membership.
            const auto satir = [&](const std::string& kimlik, bool aktif) {
                if (eski_) {
                    if (aktif) simdiki.metin(s.jid).metin(kimlik).tam(zar_.olasilik(0.15)).calistir();
                } else if (aktif) {
                    simdiki.tam(jid(s.jid)).tam(jid(kimlik)).tam(zar_.olasilik(0.15)).calistir();
                } else {
                    // Past members are all recorded as having left at the end of the group's
                    // activity, s.son, since the membership carries no leaving time that is used
                    // here.
                    db_.komut(
                           "INSERT INTO group_past_participant_user (group_jid_row_id, user_jid_row_id, is_leave,"
                           " timestamp) VALUES (?,?,1,?)")
                        .tam(jid(s.jid))
                        .tam(jid(kimlik))
                        .tam(static_cast<int64_t>(s.son * 1000))
                        .calistir();
                }
            };
            // The user's own row is handled apart from s.uyeler, which is walked next. A durum of
            // 5 counts as having left even when benAktifim is set.
            satir(eski_ ? std::string() : d_.benimLidJid(), s.benAktifim && s.durum != 5);
            for (const Uye& u : s.uyeler) satir(uyeJid(d_.kisiler[static_cast<size_t>(u.kisi)], u), u.aktif);
        }
    }

    // Builds a 20-character message key: the fixed four characters and 16 random hexadecimal
    // digits. Each call takes 16 draws from the shared generator. Repeats are not checked for, and
    // the key_id columns do not demand unique values.
    std::string anahtar() {
        static const char hex[] = "0123456789ABCDEF";
        std::string s = "3EB0";
        for (int i = 0; i < 16; ++i) s += hex[zar_.tamsayi(0, 15)];
        return s;
    }

    // The client's milliseconds; the same instants the iPhone store holds.
    static std::optional<int64_t> milisaniye(const Olay& o, int64_t no) {
        // No value here makes the caller bind a null timestamp.
        if (o.tarihsiz) return std::nullopt;
        // The offset is taken off before rounding and added back afterwards as whole milliseconds,
        // so rounding works on the smaller number.
        const double an = o.tarih - cekirdekFarki;
        const auto fark = static_cast<int64_t>(cekirdekFarki) * 1000;
        // Every third row loses its fraction of a second, so the store mixes whole-second and
        // millisecond times. With an = 100.7564, row 3 gets 100000 plus the offset and row 4 gets
        // 100756 plus the offset. Using floor keeps times before the offset moving down, where a
        // plain cast would move them up.
        if (no % 3 == 0) return static_cast<int64_t>(std::floor(an)) * 1000 + fark;
        return std::llround(an * 1000) + fark;
    }

    // Writes one row per message, plus a link row where the message is a link. The two layouts
    // share the loop but not the column order, so each bind call below must stay in the order of
    // the question marks in its own INSERT.
    void mesajlar() {
        Komut k = db_.komut(
            eski_ ? "INSERT INTO messages (_id, key_remote_jid, key_from_me, key_id, status, data, timestamp,"
                    " media_wa_type, remote_resource, starred) VALUES (?,?,?,?,?,?,?,?,?,?)"
                  : "INSERT INTO message (_id, chat_row_id, from_me, key_id, sender_jid_row_id, status, timestamp,"
                    " message_type, text_data, starred, sort_id) VALUES (?,?,?,?,?,?,?,?,?,?,?)");
        Komut link =
            db_.komut(eski_ ? "INSERT INTO messages_links (key_remote_jid, message_row_id, link_index)"
                              " VALUES (?,?,0)"
                            : "INSERT INTO message_link (chat_row_id, message_row_id, link_index) VALUES (?,?,0)");
        // Numbers start at 1 and follow the order of the list, which is sorted by time. The same
        // number serves as _id, as sort_id in the current layout and as the message a link row
        // points to.
        int64_t no = 0;
        for (const Olay& o : olaylar_) {
            const Sohbet& s = d_.sohbetler[static_cast<size_t>(o.sohbet)];
            // Android marks every message of the user's as the user's, from any device.
            const bool benden = o.gonderen == gonderen::ben || o.gonderen == gonderen::digerCihazim;
            // Filled for group messages whose sender has a member position. The user's own
            // messages, one-to-one chats and group messages with an unknown sender leave it unset.
            std::optional<std::string> gonderen;
            if (s.grup() && o.gonderen >= 0) {
                const Uye& u = s.uyeler[static_cast<size_t>(o.gonderen)];
                gonderen = uyeJid(d_.kisiler[static_cast<size_t>(u.kisi)], u);
            }
            const int64_t tip = androidTipi(o.tip);
            const bool sistem = tip == 7;
            // In the older layout status 6 is what marks a system row, because its type is written
            // as 0 further down. The current layout has its own type 7 for them and needs no such
            // mark, so there the status depends only on whether the user sent the message.
            const int64_t durum = sistem && eski_ ? 6 : benden ? 13 : 0;
            // Tests the converted type, so links get a text as well as plain messages. Other kinds
            // store null and take no draw.
            const auto metin = tip == 0 ? std::optional<std::string>(zar_.sec(adlar::kisaMetinler)) : std::nullopt;
            ++no;
            k.tam(no);
            // The older layout names the chat by its jid, the current one by the row number that
            // sohbetler gave it.
            if (eski_) k.metin(s.jid);
            else k.tam(o.sohbet + 1);
            k.tam(benden).metin(anahtar());
            if (eski_) {
                k.tam(durum).metin(metin);
                if (const auto ms = milisaniye(o, no)) k.tam(*ms);
                else k.bos();
                // A system row is stored as "0", the same as text, and differs from it by status
                // 6. A photo is stored as "1", a sticker as "20".
                k.metin(std::to_string(sistem ? 0 : tip));
                // A missing sender is an empty text in this layout, while the current one stores
                // null.
                k.metin(gonderen ? *gonderen : std::string()).tam(zar_.olasilik(0.01));
            } else {
                // On a sender's first appearance this inserts into jid while the message row is
                // still being bound; that works because jid uses a statement of its own.
                if (gonderen) k.tam(jid(*gonderen));
                else k.bos();
                k.tam(durum);
                if (const auto ms = milisaniye(o, no)) k.tam(*ms);
                else k.bos();
                k.tam(tip).metin(metin).tam(zar_.olasilik(0.01)).tam(no);
            }
            k.calistir();
            // The original type has to be tested here. In the converted one a link is 0, like any
            // text, and 7 would pick the system rows.
            if (o.tip == 7) {
                if (eski_) link.metin(s.jid);
                else link.tam(o.sohbet + 1);
                link.tam(no).calistir();
            }
        }
    }

    // Everyone known by both identities, the user too.
    void jidEslesmeleri() {
        // Runs for both layouts. In the older one nothing else calls jid, so its jid table
        // consists of just the identities in these pairs. A person known by only one identity has
        // nothing to map and is passed over.
        Komut k = db_.komut("INSERT INTO jid_map (lid_row_id, jid_row_id) VALUES (?,?)");
        k.tam(jid(d_.benimLidJid())).tam(jid(d_.benimJid())).calistir();
        for (const Kisi& kisi : d_.kisiler)
            if (!kisi.lid.empty() && !kisi.telefon.empty())
                k.tam(jid(kisi.lidJid())).tam(jid(kisi.telefonJid())).calistir();
    }

    VeriTabani db_;
    const Dunya& d_;
    const std::vector<Olay>& olaylar_;
    Zar& zar_;
    bool eski_;
    // Identity to row number, a copy of what the jid table holds. The next number is taken from
    // its size, so entries must not be removed.
    std::map<std::string, int64_t> jidler_;
};

// Fills wa_contacts. The two flag vectors and the keys of sohbetAdi use a person's index in
// d.kisiler, so all three must be built from the same world.
void kartlar(VeriTabani& db, const Dunya& d, const std::map<int, std::string>& sohbetAdi,
             const std::vector<bool>& yazdi, const std::vector<bool>& uye, Zar& zar) {
    Komut k = db.komut(
        "INSERT INTO wa_contacts (jid, is_whatsapp_user, number, raw_contact_id, display_name,"
        " given_name, wa_name) VALUES (?,?,?,?,?,?,?)");
    // Raised before use, so the first address-book card gets 101. Only cards from the address book
    // take a number; a row without one stands for somebody the phone knows but has not saved.
    int64_t kart = 100;
    const auto satir = [&](const std::string& jid, bool wa, const std::string& numara, std::optional<int64_t> ham,
                           const std::optional<std::string>& ad, const std::optional<std::string>& kendi) {
        k.metin(jid).tam(wa).metin("+" + numara);
        if (ham) k.tam(*ham);
        else k.bos();
        std::optional<std::string> ilk;
        // The first name is everything before the first space. Without a space find returns npos
        // and the whole name is taken.
        if (ad) ilk = ad->substr(0, ad->find(' '));
        k.metin(ad).metin(ilk).metin(kendi).calistir();
    };
    const Kisi* anne = nullptr;
    for (size_t i = 0; i < d.kisiler.size(); ++i) {
        const Kisi& kisi = d.kisiler[i];
        // A saved contact is shown by its address-book name, so no wa_name is stored, and the
        // names looked up below are not needed.
        if (kisi.rehberde) {
            satir(kisi.telefonJid(), true, kisi.telefon, ++kart, kisi.ad, std::nullopt);
            if (kisi.ad == "Annem") anne = &kisi;
            continue;
        }
        // The person's own name comes from the best source the phone would have: the profile, then
        // the name sent with a group message, then the name in a member list. The last two count
        // only if the person wrote in a group or belongs to one.
        std::optional<std::string> kendi;
        if (!kisi.profilAdi.empty()) kendi = kisi.profilAdi;
        else if (!kisi.mesajAdi.empty() && yazdi[i]) kendi = kisi.mesajAdi;
        else if (!kisi.uyeAdi.empty() && uye[i]) kendi = kisi.uyeAdi;
        const auto ad = sohbetAdi.find(static_cast<int>(i));
        // Somebody with neither a chat name nor a name of their own gets no row at all.
        if (ad == sohbetAdi.end() && !kendi) continue;
        satir(kisi.jid(), true, kisi.telefon, std::nullopt,
              ad == sohbetAdi.end() ? std::nullopt : std::optional<std::string>(ad->second), kendi);
    }
    // A second card for the same number: the first name seen stays.
    if (anne) satir(anne->telefonJid(), true, anne->telefon, ++kart, std::string("Anne"), std::nullopt);
    // Cards of people who are not on WhatsApp.
    for (const char* ad : {"Dr. Kaya Klinik", "Çilingir", "Pizza 🍕", "Apartman Görevlisi"}) {
        const std::string tel = "90212" + std::to_string(zar.tamsayi(1000000, 9999999));
        satir(tel + "@s.whatsapp.net", false, tel, ++kart, std::string(ad), std::nullopt);
    }
}

// The name each person goes by where no address book names them: the one the
// client shows for a one-to-one chat (display_name without a raw contact), or
// the person's own (wa_name), as far as the client has seen it.
void rehberYazAndroid(const std::string& yol, const Dunya& d, const std::vector<Olay>& olaylar, Zar& zar) {
    // Both are indexed by person: yazdi for those who wrote in some group, uye for those listed in
    // one, past members included.
    std::vector<bool> yazdi(d.kisiler.size(), false), uye(d.kisiler.size(), false);
    for (const Olay& o : olaylar) {
        const Sohbet& s = d.sohbetler[static_cast<size_t>(o.sohbet)];
        if (s.grup() && o.gonderen >= 0)
            yazdi[static_cast<size_t>(s.uyeler[static_cast<size_t>(o.gonderen)].kisi)] = true;
    }
    for (const Sohbet& s : d.sohbetler)
        for (const Uye& u : s.uyeler) uye[static_cast<size_t>(u.kisi)] = true;
    // Chat names by person, for those who are not in the address book. If a person has several
    // such chats, the first one's name stays, as try_emplace does not overwrite.
    std::map<int, std::string> sohbetAdi;
    for (const Sohbet& s : d.sohbetler)
        if (s.tur == Sohbet::Tur::birebir && !s.kendim && !s.kaldirildi && !s.ad.empty() &&
            !d.kisiler[static_cast<size_t>(s.kisi)].rehberde)
            sohbetAdi.try_emplace(s.kisi, s.ad);

    VeriTabani db(yol);
    db.hizliYazmayaBasla();
    db.calistir(rehberSema);
    kartlar(db, d, sohbetAdi, yazdi, uye, zar);
    db.bitir();
}

// Country code and number are cut from one string after its second digit: "90555" gives cc 90 and
// ph 555. A number shorter than two digits makes substr throw. The ampersand in push_name is
// written as an entity, so a reader has to decode it to get "Ben & ben".
void tercihYazAndroid(const std::string& yol, const Dunya& d) {
    std::ofstream f(yol, std::ios::binary | std::ios::trunc);
    f << "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
      << "    <string name=\"registration_jid\">" << d.benimTelefon << "</string>\n"
      << "    <string name=\"cc\">" << d.benimTelefon.substr(0, 2) << "</string>\n"
      << "    <string name=\"ph\">" << d.benimTelefon.substr(2) << "</string>\n"
      << "    <string name=\"push_name\">Ben &amp; ben</string>\n"
      << "    <boolean name=\"registration_success\" value=\"true\" />\n</map>\n";
    if (!f) throw std::runtime_error("yazılamadı: " + yol);
}

// Quoted-printable, as vCard 2.1 writes text beyond ASCII, with soft line
// breaks that keep lines within 76 characters.
std::string qp(const std::string& s) {
    static const char h[] = "0123456789ABCDEF";
    std::string o;
    size_t satir = 0;
    // Bytes are read as unsigned, since a negative value for a letter beyond ASCII would index
    // outside the digit table.
    for (unsigned char c : s) {
        // Printable ASCII except "=" stays as it is; the rest, spaces included, becomes an escape
        // for each byte. The letter "ş" is two bytes in UTF-8 and comes out as "=C5=9F".
        const std::string parca = c >= 33 && c <= 126 && c != '=' ? std::string(1, static_cast<char>(c))
                                                                  : std::string{'=', h[c >> 4], h[c & 15]};
        // Breaking before the piece is added keeps an escape in one line: with 39 characters
        // written, "=C5" would reach 42 and opens the next line instead. It also means the result
        // never ends in a soft break.
        if (satir + parca.size() > 40) {
            o += "=\r\n";
            satir = 0;
        }
        o += parca;
        satir += parca.size();
    }
    return o;
}

// The address-book people as the phone's Contacts app exports them: vCard 2.1
// with quoted-printable names, every third card 3.0 with its name folded, a
// number of the user's own country written as it is dialled at home, and a
// second number on some cards.
void vcfYaz(const std::filesystem::path& yol, const Dunya& d) {
    const std::string ulke = d.benimTelefon.substr(0, 2);
    // With 90 as the user's country, "90555" is written "0555" and "49151" is written "+49151".
    const auto yerel = [&](const std::string& t) {
        return t.starts_with(ulke) ? "0" + t.substr(ulke.size()) : "+" + t;
    };
    std::ofstream f(yol, std::ios::binary | std::ios::trunc);
    int no = 0;
    for (const Kisi& k : d.kisiler) {
        if (!k.rehberde) continue;
        // The surname is all that follows the first space: "Ali Can Kaya" has the first name "Ali"
        // and the surname "Can Kaya".
        const std::string soyad = k.ad.find(' ') == std::string::npos ? "" : k.ad.substr(k.ad.find(' ') + 1);
        const std::string ad = k.ad.substr(0, k.ad.find(' '));
        // The fold is made after three bytes, not three letters, so in "Ayşe" it falls between the
        // two bytes of "ş". A reader must join the lines before it decodes the text. The name must
        // have at least three bytes, or substr throws.
        if (++no % 3 == 0) {
            f << "BEGIN:VCARD\r\nVERSION:3.0\r\nN:" << soyad << ";" << ad << ";;;\r\nFN:" << k.ad.substr(0, 3)
              << "\r\n " << k.ad.substr(3) << "\r\nTEL;TYPE=CELL:" << yerel(k.telefon) << "\r\n";
        } else {
            f << "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:" << qp(soyad) << ";"
              << qp(ad) << ";;;\r\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:" << qp(k.ad)
              << "\r\nTEL;CELL:" << yerel(k.telefon) << "\r\n";
        }
        // Falls on every second card, independent of the version, so card 2 is a 2.1 card with two
        // numbers and card 6 a 3.0 card with two.
        if (no % 2 == 0) f << "TEL;HOME:+90212" << 1000000 + no << "\r\n";
        f << "END:VCARD\r\n";
    }
    if (!f) throw std::runtime_error("yazılamadı: " + yol.string());
}

}  // namespace

// The optional files are removed first, so that a folder used before does not keep contacts or
// preferences from an earlier run when their option is now off. The message store is written
// before the contacts, which keeps its random draws the same whether or not contacts are asked
// for.
void androidYaz(const std::filesystem::path& klasor, const Dunya& dunya, const std::vector<Olay>& olaylar, Zar& zar,
                const AndroidSecenekleri& s) {
    std::filesystem::create_directories(klasor);
    std::filesystem::remove(klasor / "wa.db");
    std::filesystem::remove(klasor / "com.whatsapp_preferences_light.xml");
    std::filesystem::remove(klasor / "rehber.vcf");
    Yazici((klasor / "msgstore.db").string(), dunya, olaylar, zar, s.eskiDuzen).yaz();
    if (s.rehber) rehberYazAndroid((klasor / "wa.db").string(), dunya, olaylar, zar);
    if (s.tercih) tercihYazAndroid((klasor / "com.whatsapp_preferences_light.xml").string(), dunya);
    if (s.vcf) vcfYaz(klasor / "rehber.vcf", dunya);
}

// Expects the store to be finished already, as it is read whole into memory. The output folder is
// created only once the backup's bytes exist, so a failure up to then leaves nothing behind there.
void androidYedegiYaz(const std::filesystem::path& depo, const std::filesystem::path& anahtarDosyasi,
                      const std::filesystem::path& klasor, Zar& zar) {
    const auto oku = [](const std::filesystem::path& yol) {
        std::ifstream f(yol, std::ios::binary);
        if (!f) throw std::runtime_error("okunamadı: " + yol.string());
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    };
    std::string iv;
    for (size_t i = 0; i < orlivo::whatsAppOkuyucu::android::ivBoyu; ++i) iv += static_cast<char>(zar.tamsayi(0, 255));
    orlivo::whatsAppOkuyucu::android::Yedek yedek;
    try {
        // A file that cannot be opened throws from oku and passes the handler below, which catches
        // reading errors from the backup code and reports them as a problem with the key file.
        yedek = orlivo::whatsAppOkuyucu::android::yedekYaz(oku(depo), oku(anahtarDosyasi), iv);
    } catch (const orlivo::OkumaHatasi&) {
        throw std::runtime_error("anahtar ne 64 onaltılık hane ne anahtar dosyası: " + anahtarDosyasi.string());
    }
    std::filesystem::create_directories(klasor);
    std::ofstream f(klasor / yedek.ad, std::ios::binary | std::ios::trunc);
    f << yedek.bayt;
    if (!f) throw std::runtime_error("yazılamadı: " + (klasor / yedek.ad).string());
}

}  // namespace uret
