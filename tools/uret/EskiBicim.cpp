// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The 2012 shape of the client's files (client 2.8): the chat store without
// the columns and the table later clients added, the old address book with
// numbers as the user typed them, and the app's own preferences.
#include "tools/uret/Plist.h"
#include "tools/uret/VeriTabani.h"
#include "tools/uret/Yazicilar.h"

namespace uret {

namespace {

// Names and numbers sit in separate tables: a card may have several phones, each pointing back to
// its card through ZCONTACT.
const char* const rehberSemasi = R"(
CREATE TABLE Z_PRIMARYKEY (Z_ENT INTEGER PRIMARY KEY, Z_NAME VARCHAR, Z_SUPER INTEGER, Z_MAX INTEGER);
CREATE TABLE ZWACONTACT (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER, ZABID INTEGER,
  ZFIRSTNAME VARCHAR, ZFULLNAME VARCHAR, ZHIGHLIGHTEDNAME VARCHAR);
CREATE TABLE ZWAPHONE (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER, ZCONTACT INTEGER,
  ZLABEL VARCHAR, ZPHONE VARCHAR);
CREATE INDEX ZWAPHONE_ZCONTACT_INDEX ON ZWAPHONE (ZCONTACT);
)";

// "+90 532 123 45 67" or, without the country code, "0532 123 45 67".
std::string yazilmis(const std::string& telefon, bool ulusal) {
    // Only a 12-digit number is treated as Turkish, two digits of country code and ten of number.
    // Another length, such as the 13-digit German one, just gets a plus sign.
    if (telefon.size() != 12) return "+" + telefon;
    const std::string n = telefon.substr(2);
    // "905321234567" leaves "5321234567", grouped as 532 123 45 67. The national form puts a 0
    // directly in front, the other "+90 ".
    return (ulusal ? "0" : "+90 ") + n.substr(0, 3) + " " + n.substr(3, 3) + " " + n.substr(6, 2) + " " + n.substr(8);
}

}  // namespace

// Changes a finished chat store in place. The order matters: messages go first, because finding
// them needs the chat rows still marked as removed, and ZREMOVED can be dropped only after both
// deletes have read it. VACUUM stands after COMMIT since SQLite refuses it inside a transaction;
// it rebuilds the file without the freed pages.
void eskiBicimeCevir(const std::string& yol) {
    VeriTabani db(yol, VeriTabani::Ac::var);
    // The client deleted a removed chat with its messages; ZREMOVED came later.
    db.calistir(
        "BEGIN;"
        "DELETE FROM ZWAMESSAGE WHERE ZCHATSESSION IN (SELECT Z_PK FROM ZWACHATSESSION WHERE ZREMOVED = 1);"
        "DELETE FROM ZWACHATSESSION WHERE ZREMOVED = 1;"
        "ALTER TABLE ZWACHATSESSION DROP COLUMN ZSESSIONTYPE;"
        "ALTER TABLE ZWACHATSESSION DROP COLUMN ZREMOVED;"
        "ALTER TABLE ZWAGROUPMEMBER DROP COLUMN ZFIRSTNAME;"
        "DROP TABLE ZWAPROFILEPUSHNAME;"
        "DELETE FROM Z_PRIMARYKEY WHERE Z_NAME = 'WAProfilePushName';"
        "COMMIT;"
        "VACUUM;");
}

void eskiRehberYaz(const std::string& yol, const Dunya& dunya) {
    VeriTabani db(yol);
    db.calistir(rehberSemasi);
    db.calistir("BEGIN");
    Komut kart =
        db.komut("INSERT INTO ZWACONTACT (Z_PK, Z_ENT, Z_OPT, ZABID, ZFIRSTNAME, ZFULLNAME) VALUES (?,1,1,?,?,?)");
    Komut numara = db.komut("INSERT INTO ZWAPHONE (Z_PK, Z_ENT, Z_OPT, ZCONTACT, ZLABEL, ZPHONE) VALUES (?,2,1,?,?,?)");
    int64_t kartNo = 0, numaraNo = 0;
    // Writes one card and its phones. Cards and phones are numbered separately from 1 without
    // gaps, so the last numbers used can serve as Z_MAX below.
    const auto ekle = [&](const std::string& ad, const std::vector<std::string>& telefonlar) {
        ++kartNo;
        kart.tam(kartNo).tam(kartNo + 100).metin(ad.substr(0, ad.find(' '))).metin(ad).calistir();
        for (const std::string& t : telefonlar)
            numara.tam(++numaraNo).tam(kartNo).metin(std::string("mobile")).metin(t).calistir();
    };
    for (size_t i = 0; i < dunya.kisiler.size(); ++i) {
        const Kisi& k = dunya.kisiler[i];
        // Alternates the two spellings by the person's place among all people, not among the
        // cards: index 0 is written with a leading 0, index 1 with +90.
        if (k.rehberde) ekle(k.ad, {yazilmis(k.telefon, i % 2 == 0)});
    }
    // A card with a landline beside, and people who are not on WhatsApp.
    ekle("Dr. Kaya Klinik", {"0212 555 01 01"});
    // One card with two numbers, the second a short one without an area code.
    ekle("Çilingir", {"0216 444 12 12", "444 1 212"});
    ekle("Ev", {"(0212) 333 44 55", "+90 212 333 44 56"});
    // The entity numbers 1 and 2 must match the Z_ENT values in the two inserts above.
    db.komut("INSERT INTO Z_PRIMARYKEY VALUES (1, 'WAContact', 0, ?)").tam(kartNo).calistir();
    db.komut("INSERT INTO Z_PRIMARYKEY VALUES (2, 'WAPhone', 0, ?)").tam(numaraNo).calistir();
    db.calistir("COMMIT");
}

void eskiTercihYaz(const std::string& yol, const Dunya& dunya) {
    plist_t kok = plist_new_dict();
    // The dictionary takes over the nodes put into it, and `plistYaz` frees the dictionary, so
    // nothing is freed here.
    plist_dict_set_item(kok, "OwnJabberID", plist_new_string(dunya.benimJid().c_str()));
    plist_dict_set_item(kok, "WAStatusPrivacy", plist_new_uint(2));
    plistYaz(kok, yol);
}

// Both tables are static, so the returned reference stays good for the whole run. The old layout
// keeps everything in the app's own domain, today's in the shared group's.
const Duzen& duzen(bool eski) {
    static constexpr Duzen bugun = {"AppDomainGroup-group.net.whatsapp.WhatsApp.shared", "ChatStorage.sqlite",
                                    "ContactsV2.sqlite",
                                    "Library/Preferences/group.net.whatsapp.WhatsApp.shared.plist"};
    static constexpr Duzen uygulama = {"AppDomain-net.whatsapp.WhatsApp", "Documents/ChatStorage.sqlite",
                                       "Documents/Contacts.sqlite", "Library/Preferences/net.whatsapp.WhatsApp.plist"};
    return eski ? uygulama : bugun;
}

}  // namespace uret
