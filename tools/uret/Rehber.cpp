// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ContactsV2.sqlite: the address book as the client mirrors it.
#include "tools/uret/Adlar.h"
#include "tools/uret/VeriTabani.h"
#include "tools/uret/Yazicilar.h"

namespace uret {

namespace {

const char* const sema = R"(
CREATE TABLE Z_PRIMARYKEY (Z_ENT INTEGER PRIMARY KEY, Z_NAME VARCHAR, Z_SUPER INTEGER, Z_MAX INTEGER);
CREATE TABLE ZWAADDRESSBOOKCONTACT (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER,
  ZBUSINESSNAME VARCHAR, ZFULLNAME VARCHAR, ZGIVENNAME VARCHAR, ZIDENTIFIER VARCHAR, ZLID VARCHAR,
  ZPHONENUMBER VARCHAR, ZPHONENUMBERLABEL VARCHAR, ZWHATSAPPID VARCHAR, ZABOUTTEXT VARCHAR);
CREATE INDEX ZWAADDRESSBOOKCONTACT_ZWHATSAPPID_INDEX ON ZWAADDRESSBOOKCONTACT (ZWHATSAPPID);
)";

std::string okunur(const std::string& telefon) { return "+" + telefon; }

void kartlar(VeriTabani& db, const Dunya& dunya, Zar& zar) {
    Komut k = db.komut(
        "INSERT INTO ZWAADDRESSBOOKCONTACT (Z_PK, Z_ENT, Z_OPT, ZFULLNAME, ZGIVENNAME, ZIDENTIFIER, ZLID,"
        " ZPHONENUMBER, ZPHONENUMBERLABEL, ZWHATSAPPID) VALUES (?,1,1,?,?,?,?,?,?,?)");
    int64_t pk = 0;
    // Adds one row, binding values in the order of the INSERT's placeholders. A missing name
    // leaves both name columns NULL, and a missing `wa` does the same for ZWHATSAPPID.
    auto satir = [&](const std::optional<std::string>& ad, const std::string& telefon,
                     const std::optional<std::string>& wa, const std::string& lid) {
        const std::string kimlik = std::to_string(zar.sonraki() % 1000000000) + ":ABPerson";
        std::optional<std::string> ilk;
        if (ad) ilk = ad->substr(0, ad->find(' '));
        k.tam(++pk).metin(ad).metin(ilk).metin(kimlik);
        // An empty identity becomes NULL rather than a bare "@lid".
        if (lid.empty()) k.bos();
        else k.metin(lid + "@lid");
        k.metin(okunur(telefon)).metin(std::string("mobile")).metin(wa).calistir();
    };
    const Kisi* anne = nullptr;
    for (const Kisi& kisi : dunya.kisiler) {
        if (!kisi.rehberde) continue;
        satir(kisi.ad, kisi.telefon, kisi.telefonJid(), kisi.lid);
        // Matches the exact name given in `kadroKur`. The pointer stays good because `dunya` is
        // not changed here.
        if (kisi.ad == "Annem") anne = &kisi;
    }
    // A second card for the same number: the first name seen stays.
    if (anne) satir(std::string("Anne"), anne->telefon, anne->telefonJid(), "");
    // Cards of people who are not on WhatsApp, or never wrote, or have no name.
    for (const char* ad : {"Dr. Kaya Klinik", "Çilingir", "Pizza 🍕", "Apartman Görevlisi"})
        satir(std::string(ad), "90212" + std::to_string(zar.tamsayi(1000000, 9999999)), std::nullopt, "");
    // An empty WhatsApp identity, unlike the NULL of the cards above, so a reader meets both ways
    // of having none.
    satir(std::string("Eski Numara"), "905550000000", std::string(""), "");
    // Complete cards with an identity that are made up here and not added to the world's people.
    for (int i = 0; i < 6; ++i) {
        const std::string tel = "905" + std::to_string(zar.tamsayi(300000000, 599999999));
        satir(zar.sec(adlar::ilkAdlar) + " " + zar.sec(adlar::soyadlar), tel, tel + "@s.whatsapp.net", "");
    }
    // A name of spaces only: the full name is kept as it is, and the given name, cut at the first
    // space, comes out empty.
    satir(std::string("   "), "905550000001", std::string("905550000001@s.whatsapp.net"), "");
    satir(std::nullopt, "905550000002", std::string("905550000002@s.whatsapp.net"), "");
    // Comes last because `pk` is then the highest key in use.
    db.komut("INSERT INTO Z_PRIMARYKEY VALUES (1, 'WAAddressBookContact', 0, ?)").tam(pk).calistir();
}

}  // namespace

// Everything between `hizliYazmayaBasla` and `bitir` belongs to one run of writing, so the schema
// and the cards must both go in before the closing call.
void rehberYaz(const std::string& yol, const Dunya& dunya, Zar& zar) {
    VeriTabani db(yol);
    db.hizliYazmayaBasla();
    db.calistir(sema);
    kartlar(db, dunya, zar);
    db.bitir();
}

}  // namespace uret
