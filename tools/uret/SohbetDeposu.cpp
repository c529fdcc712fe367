// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ChatStorage.sqlite as the client's Core Data store writes it: every table
// has Z_PK, Z_ENT and Z_OPT and more columns than a reader looks at.
#include <cmath>
#include <optional>

#include "tools/uret/Adlar.h"
#include "tools/uret/VeriTabani.h"
#include "tools/uret/Yazicilar.h"

namespace uret {

namespace {

// Builds a chat store from a world (Dunya) and its list of events (Olay), one table per pass.
// Primary keys are not looked up but derived from positions: chat i has key i + 1 and event n has
// key n, so the passes can refer to each other's rows. uyeler also records the keys of the member
// rows, which mesajlar needs for its senders, and the row counts gathered on the way end up in
// anahtarlar. The passes draw from one shared Zar, so adding, dropping or moving a draw changes
// the values drawn after it.
const char* const sema = R"(
CREATE TABLE Z_PRIMARYKEY (Z_ENT INTEGER PRIMARY KEY, Z_NAME VARCHAR, Z_SUPER INTEGER, Z_MAX INTEGER);
CREATE TABLE Z_METADATA (Z_VERSION INTEGER PRIMARY KEY, Z_UUID VARCHAR(255), Z_PLIST BLOB);
CREATE TABLE ZWACHATSESSION (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER, ZARCHIVED INTEGER,
  ZCONTACTABID INTEGER, ZFLAGS INTEGER, ZHIDDEN INTEGER, ZMESSAGECOUNTER INTEGER, ZREMOVED INTEGER,
  ZSESSIONTYPE INTEGER, ZUNREADCOUNT INTEGER, ZGROUPINFO INTEGER, ZLASTMESSAGE INTEGER,
  ZLASTMESSAGEDATE TIMESTAMP, ZCONTACTJID VARCHAR, ZLASTMESSAGETEXT VARCHAR, ZPARTNERNAME VARCHAR,
  ZSAVEDINPUT VARCHAR);
CREATE TABLE ZWAGROUPINFO (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER, ZSTATE INTEGER,
  ZCHATSESSION INTEGER, ZLASTMESSAGEOWNER INTEGER, ZCREATIONDATE TIMESTAMP, ZCREATORJID VARCHAR,
  ZOWNERJID VARCHAR, ZPICTUREID VARCHAR, ZSUBJECTOWNERJID VARCHAR, ZSUBJECTTIMESTAMP TIMESTAMP);
CREATE TABLE ZWAGROUPMEMBER (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER, ZISACTIVE INTEGER,
  ZISADMIN INTEGER, ZSENDERKEYSENT INTEGER, ZCHATSESSION INTEGER, ZRECENTGROUPCHAT INTEGER,
  ZCONTACTABID INTEGER, ZCONTACTNAME VARCHAR, ZFIRSTNAME VARCHAR, ZMEMBERJID VARCHAR);
CREATE TABLE ZWAMESSAGE (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER,
  ZCHILDMESSAGESDELIVEREDCOUNT INTEGER, ZDOCID INTEGER, ZFLAGS INTEGER, ZGROUPEVENTTYPE INTEGER,
  ZISFROMME INTEGER, ZMESSAGEERRORSTATUS INTEGER, ZMESSAGESTATUS INTEGER, ZMESSAGETYPE INTEGER,
  ZSORT INTEGER, ZSTARRED INTEGER, ZCHATSESSION INTEGER, ZGROUPMEMBER INTEGER, ZLASTSESSION INTEGER,
  ZMEDIAITEM INTEGER, ZMESSAGEINFO INTEGER, ZPARENTMESSAGE INTEGER, ZMESSAGEDATE TIMESTAMP,
  ZSENTDATE TIMESTAMP, ZFROMJID VARCHAR, ZMEDIASECTIONID VARCHAR, ZPHASH VARCHAR, ZPUSHNAME VARCHAR,
  ZSTANZAID VARCHAR, ZTEXT VARCHAR, ZTOJID VARCHAR);
CREATE TABLE ZWAMEDIAITEM (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER, ZFILESIZE INTEGER,
  ZMESSAGE INTEGER, ZMEDIALOCALPATH VARCHAR, ZTITLE VARCHAR);
CREATE TABLE ZWAPROFILEPUSHNAME (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER, ZJID VARCHAR,
  ZPUSHNAME VARCHAR);
)";

// Run after the rows are in: building an index once is cheaper than updating it at each insert.
const char* const dizinler = R"(
CREATE INDEX ZWACHATSESSION_ZGROUPINFO_INDEX ON ZWACHATSESSION (ZGROUPINFO);
CREATE INDEX ZWAGROUPMEMBER_ZCHATSESSION_INDEX ON ZWAGROUPMEMBER (ZCHATSESSION);
CREATE INDEX ZWAMESSAGE_ZCHATSESSION_INDEX ON ZWAMESSAGE (ZCHATSESSION);
CREATE INDEX ZWAMESSAGE_ZGROUPMEMBER_INDEX ON ZWAMESSAGE (ZGROUPMEMBER);
CREATE INDEX ZWAMESSAGE_ZMEDIAITEM_INDEX ON ZWAMESSAGE (ZMEDIAITEM);
)";

// Core Data entity numbers.
enum Varlik : int64_t { oturum = 4, grupBilgisi = 6, uye = 7, medyaOgesi = 8, mesajVarligi = 9, profil = 13 };

// The client's type numbers of messages that carry a file.
bool dosyaliMi(uint8_t tip) { return tip == 1 || tip == 2 || tip == 3 || tip == 8 || tip == 11 || tip == 15; }

// There is no default case, so a compiler can warn when a new Tur is left out. The return after
// the switch covers a value outside the enumerators.
int64_t oturumTuru(Sohbet::Tur t) {
    switch (t) {
        case Sohbet::Tur::birebir: return 0;
        case Sohbet::Tur::grup: return 1;
        case Sohbet::Tur::yayin: return 2;
        case Sohbet::Tur::durum: return 3;
        case Sohbet::Tur::kanal: return 5;
    }
    return 0;
}

// Good for one run of yaz(), since bitir() closes the database. It keeps references to the world,
// the events and the Zar, which must outlive it.
class Yazici {
public:
    // db_ is opened with the default Ac::yeni, so a store already at `yol` is removed together
    // with its journals.
    Yazici(const std::string& yol, const Dunya& d, const std::vector<Olay>& o, Zar& zar)
        : db_(yol), d_(d), olaylar_(o), zar_(zar) {}

    // The order matters. hizliYazmayaBasla opens the transaction that bitir commits, uyeler must
    // come before mesajlar, and anahtarlar after the passes that count rows. Each pass keeps its
    // Komut local, so the statements are finalized by the time bitir closes the database; a live
    // one would make sqlite3_close fail and bitir throw.
    void yaz() {
        db_.hizliYazmayaBasla();
        db_.calistir(sema);
        oturumlar();
        gruplar();
        uyeler();
        mesajlar();
        profiller();
        anahtarlar();
        db_.calistir(dizinler);
        db_.bitir();
    }

private:
    // The client's times: seconds since 2001.
    static double istemci(double t) { return t - cekirdekFarki; }

    void oturumlar() {
        // The counter and last date of a chat come from the events, as its messages are not
        // written yet at this point.
        std::vector<int64_t> adet(d_.sohbetler.size(), 0);
        std::vector<double> son(d_.sohbetler.size(), 0);
        for (const Olay& o : olaylar_) {
            ++adet[static_cast<size_t>(o.sohbet)];
            // Taking the maximum makes the result independent of the order of the events.
            son[static_cast<size_t>(o.sohbet)] = std::max(son[static_cast<size_t>(o.sohbet)], o.tarih);
        }
        Komut k = db_.komut(
            "INSERT INTO ZWACHATSESSION (Z_PK, Z_ENT, Z_OPT, ZARCHIVED, ZFLAGS, ZHIDDEN, ZMESSAGECOUNTER, ZREMOVED,"
            " ZSESSIONTYPE, ZUNREADCOUNT, ZGROUPINFO, ZLASTMESSAGEDATE, ZCONTACTJID, ZPARTNERNAME)"
            " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        // Numbers the groups in chat order. gruplar makes the same walk with the same test, so
        // both arrive at the same keys: if the second and fourth chats are groups, they get 1 and
        // 2 in both tables. Change the two together.
        int64_t grupNo = 0;
        for (size_t i = 0; i < d_.sohbetler.size(); ++i) {
            const Sohbet& s = d_.sohbetler[i];
            // Each call binds the next question mark, so the chain has to follow the column list.
            // C++17 evaluates such a chain from left to right, which also fixes the order of the
            // draws.
            k.tam(static_cast<int64_t>(i) + 1).tam(oturum).tam(zar_.tamsayi(1, 9));
            k.tam(zar_.olasilik(0.1)).tam(0).tam(0).tam(adet[i]);
            if (s.tur == Sohbet::Tur::durum) k.bos();  // older rows never set the flag
            else k.tam(s.kaldirildi);
            k.tam(oturumTuru(s.tur)).tam(zar_.olasilik(0.2) ? zar_.tamsayi(1, 5) : 0);
            if (s.grup()) k.tam(++grupNo);
            else k.bos();
            // A chat without events gets NULL; its `son` is still 0 and would otherwise be stored
            // as a date in 1970.
            if (adet[i] > 0) k.ondalik(istemci(son[i]));
            else k.bos();
            k.metin(s.jid).metin(bossaYok(s.ad)).calistir();
        }
    }

    void gruplar() {
        Komut k = db_.komut(
            "INSERT INTO ZWAGROUPINFO (Z_PK, Z_ENT, Z_OPT, ZSTATE, ZCHATSESSION, ZCREATIONDATE, ZCREATORJID,"
            " ZOWNERJID, ZSUBJECTTIMESTAMP) VALUES (?,?,?,?,?,?,?,?,?)");
        int64_t grupNo = 0;
        for (size_t i = 0; i < d_.sohbetler.size(); ++i) {
            const Sohbet& s = d_.sohbetler[i];
            if (!s.grup()) continue;
            // The first listed member counts as founder and owner, or the user when the group
            // lists nobody else.
            const std::string kurucu =
                s.uyeler.empty() ? d_.benimJid() : d_.kisiler[static_cast<size_t>(s.uyeler[0].kisi)].jid();
            k.tam(++grupNo).tam(grupBilgisi).tam(zar_.tamsayi(1, 20)).tam(s.durum).tam(static_cast<int64_t>(i) + 1);
            // The subject is dated 30 seconds after the group's creation.
            k.ondalik(istemci(s.bas)).metin(kurucu).metin(kurucu).ondalik(istemci(s.bas) + 30).calistir();
        }
    }

    // The user's own row first in each group, listed by the linked identity.
    void uyeler() {
        Komut k = db_.komut(
            "INSERT INTO ZWAGROUPMEMBER (Z_PK, Z_ENT, Z_OPT, ZISACTIVE, ZISADMIN, ZCHATSESSION, ZFIRSTNAME,"
            " ZMEMBERJID) VALUES (?,?,?,?,?,?,?,?)");
        // Sized for all chats, not just groups, so that mesajlar can index both with the chat's
        // position.
        uyePk_.assign(d_.sohbetler.size(), {});
        benimPk_.assign(d_.sohbetler.size(), 0);
        int64_t pk = 0;
        // Returns the key it has just used, for the callers that must remember it.
        auto satir = [&](int64_t sohbetPk, bool aktif, const std::string& ilkAd, const std::string& jid) {
            k.tam(++pk).tam(uye).tam(1).tam(aktif).tam(zar_.olasilik(0.15)).tam(sohbetPk);
            k.metin(bossaYok(ilkAd)).metin(jid).calistir();
            return pk;
        };
        for (size_t i = 0; i < d_.sohbetler.size(); ++i) {
            const Sohbet& s = d_.sohbetler[i];
            const auto sohbetPk = static_cast<int64_t>(i) + 1;
            if (s.tur == Sohbet::Tur::yayin) {
                // Broadcast recipients sit in the member table too, under a chat that is no group.
                for (int j = 0; j < 2 && j < static_cast<int>(d_.kisiler.size()); ++j)
                    satir(sohbetPk, true, "", d_.kisiler[static_cast<size_t>(j)].jid());
            }
            if (!s.grup()) continue;
            benimPk_[i] = satir(sohbetPk, s.benAktifim, "", d_.benimLidJid());
            for (const Uye& u : s.uyeler) {
                const Kisi& kisi = d_.kisiler[static_cast<size_t>(u.kisi)];
                // Pushed in the order of s.uyeler, so uyePk_[i][j] is the row of s.uyeler[j].
                // Skipping a member here would attach later messages to the wrong sender.
                uyePk_[i].push_back(satir(sohbetPk, u.aktif, kisi.uyeAdi, uyeJid(kisi, u)));
            }
        }
        // Keys run from 1 without gaps, so the last one is also the number of rows.
        uyeSayisi_ = pk;
    }

    // Makes a message id of 20 characters: the fixed "3EB0" and 16 random hex digits.
    std::string stanza() {
        static const char hex[] = "0123456789ABCDEF";
        std::string s = "3EB0";
        for (int i = 0; i < 16; ++i) s += hex[zar_.tamsayi(0, 15)];
        return s;
    }

    void mesajlar() {
        Komut k = db_.komut(
            "INSERT INTO ZWAMESSAGE (Z_PK, Z_ENT, Z_OPT, ZFLAGS, ZGROUPEVENTTYPE, ZISFROMME, ZMESSAGESTATUS,"
            " ZMESSAGETYPE, ZSORT, ZSTARRED, ZCHATSESSION, ZGROUPMEMBER, ZMEDIAITEM, ZMESSAGEDATE, ZSENTDATE,"
            " ZFROMJID, ZPUSHNAME, ZSTANZAID, ZTEXT, ZTOJID) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        Komut medya =
            db_.komut("INSERT INTO ZWAMEDIAITEM (Z_PK, Z_ENT, Z_OPT, ZFILESIZE, ZMESSAGE) VALUES (?,?,1,?,?)");
        int64_t pk = 0;
        // Keys follow the order of the events. sonMesajlariWaldaBirak takes the highest keys for
        // the newest messages, so it relies on events that come oldest first.
        for (const Olay& o : olaylar_) {
            const auto c = static_cast<size_t>(o.sohbet);
            const Sohbet& s = d_.sohbetler[c];
            // True for `ben` only. A message from digerCihazim is stored as not from me and points
            // at the user's own member row instead.
            const bool benden = o.gonderen == gonderen::ben;
            std::optional<int64_t> uyeKaydi;
            std::optional<std::string> itme;
            // A gonderen of zero or more is an index into s.uyeler. Outside groups it has no
            // member row, and both the member and the push name stay NULL.
            if (s.grup() && o.gonderen >= 0) {
                uyeKaydi = uyePk_[c][static_cast<size_t>(o.gonderen)];
                itme =
                    bossaYok(d_.kisiler[static_cast<size_t>(s.uyeler[static_cast<size_t>(o.gonderen)].kisi)].mesajAdi);
            } else if (o.gonderen == gonderen::digerCihazim) {
                uyeKaydi = benimPk_[c];
            }
            ++pk;
            k.tam(pk).tam(mesajVarligi).tam(zar_.tamsayi(1, 4)).tam(benden ? 0x100 : 0);
            if (o.tip == 6) k.tam(zar_.tamsayi(1, 4));
            else k.bos();
            // `pk` is bound again as ZSORT, so sorting by either column gives the same order. The
            // chat's key is its index plus one, as in oturumlar.
            k.tam(benden).tam(benden ? 8 : 0).tam(o.tip).tam(pk).tam(zar_.olasilik(0.01)).tam(o.sohbet + 1);
            if (uyeKaydi) k.tam(*uyeKaydi);
            else k.bos();
            if (dosyaliMi(o.tip)) {
                // The media row is a statement of its own, so it can run while the message is half
                // bound. The two rows point at each other: this one through `pk`, the message
                // through the new medyaSayisi_.
                medya.tam(++medyaSayisi_).tam(medyaOgesi).tam(zar_.tamsayi(2000, 20000000)).tam(pk).calistir();
                k.tam(medyaSayisi_);
            } else {
                k.bos();
            }
            // The client stores whole seconds in some rows and fractions in others.
            const double an = istemci(o.tarih);
            // Every third key gets whole seconds, the others milliseconds. With `an` at
            // 700000000.1239, key 3 stores 700000000 and key 4 stores 700000000.124.
            if (o.tarihsiz) k.bos();
            else if (pk % 3 == 0) k.tam(static_cast<int64_t>(std::floor(an)));
            else k.ondalik(std::round(an * 1000) / 1000);
            // Both branches bind two parameters, sent date and sender, so the columns after them
            // stay in step. An own message keeps its sent date even when it is `tarihsiz`.
            if (benden) k.ondalik(an).bos();
            else k.bos().metin(s.jid);
            k.metin(itme).metin(stanza());
            // Only type 0 carries text; for the rest ZTEXT is NULL.
            if (o.tip == 0) k.metin(zar_.sec(adlar::kisaMetinler));
            else k.bos();
            if (benden) k.metin(s.jid);
            else k.bos();
            k.calistir();
        }
    }

    // Push names the client has seen; address-book people have them too.
    void profiller() {
        Komut k = db_.komut("INSERT INTO ZWAPROFILEPUSHNAME (Z_PK, Z_ENT, Z_OPT, ZJID, ZPUSHNAME) VALUES (?,?,?,?,?)");
        int64_t pk = 0;
        auto satir = [&](const std::string& jid, const std::optional<std::string>& ad) {
            k.tam(++pk).tam(profil).tam(1).metin(jid).metin(ad).calistir();
        };
        for (const Kisi& kisi : d_.kisiler) {
            // People without a profile name get a row in about half the cases, and only if they
            // are in the address book. The name is padded with two spaces in front and one behind,
            // so a reader has to trim it.
            if (!kisi.profilAdi.empty()) satir(kisi.jid(), kisi.profilAdi);
            else if (kisi.rehberde && zar_.olasilik(0.5)) satir(kisi.jid(), "  " + kisi.mesajAdi + " ");
        }
        satir(d_.benimJid(), "Ben");
        // Two kinds of missing name: an empty text here and NULL in the next row. satir does not
        // pass names through bossaYok, so they stay distinct.
        satir("905000000000@s.whatsapp.net", "");
        satir("905000000001@s.whatsapp.net", std::nullopt);
        profilSayisi_ = pk;
    }

    // Core Data keeps the highest key in use per entity in Z_MAX. Row counts serve for that
    // because each table is numbered from 1 without gaps. The counters are zero until uyeler,
    // mesajlar and profiller have run.
    void anahtarlar() {
        Komut k = db_.komut("INSERT INTO Z_PRIMARYKEY (Z_ENT, Z_NAME, Z_SUPER, Z_MAX) VALUES (?,?,0,?)");
        // The explicit std::string is needed: a bare literal would convert equally well to both
        // overloads of metin and not compile.
        k.tam(oturum).metin(std::string("WAChatSession")).tam(static_cast<int64_t>(d_.sohbetler.size())).calistir();
        k.tam(grupBilgisi).metin(std::string("WAGroupInfo")).tam(grupSayisi()).calistir();
        k.tam(uye).metin(std::string("WAGroupMember")).tam(uyeSayisi_).calistir();
        k.tam(medyaOgesi).metin(std::string("WAMediaItem")).tam(medyaSayisi_).calistir();
        k.tam(mesajVarligi).metin(std::string("WAMessage")).tam(static_cast<int64_t>(olaylar_.size())).calistir();
        k.tam(profil).metin(std::string("WAProfilePushName")).tam(profilSayisi_).calistir();
    }

    // Must use the same test as gruplar, so that the result equals the last key given there.
    int64_t grupSayisi() const {
        int64_t n = 0;
        for (const Sohbet& s : d_.sohbetler) n += s.grup();
        return n;
    }

    VeriTabani db_;
    const Dunya& d_;
    const std::vector<Olay>& olaylar_;
    Zar& zar_;
    // Member row keys by chat and then by position in s.uyeler; benimPk_ holds the user's own row,
    // or 0 where the chat is no group.
    std::vector<std::vector<int64_t>> uyePk_;
    std::vector<int64_t> benimPk_;
    int64_t uyeSayisi_ = 0, profilSayisi_ = 0, medyaSayisi_ = 0;
};

}  // namespace

void sohbetDeposuYaz(const std::string& yol, const Dunya& dunya, const std::vector<Olay>& olaylar, Zar& zar) {
    Yazici(yol, dunya, olaylar, zar).yaz();
}

}  // namespace uret
