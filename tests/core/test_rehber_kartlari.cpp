// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An address book exported as .vcf: the cards as the phone's Contacts app and
// others write them, and their numbers as the client's identities.
#include <gtest/gtest.h>

#include "core/okuma/Numara.h"
#include "core/okuma/RehberKartlari.h"

using orlivo::whatsAppOkuyucu::kartlariOku;
using orlivo::whatsAppOkuyucu::RehberKarti;
namespace numara = orlivo::numara;

namespace {

// The card a case expects. It is compared straight with the reader's RehberKarti by name and by
// the list of numbers, so a missing, extra or reordered number fails as much as a changed one.
struct Kart {
    std::string ad;
    std::vector<std::string> numaralar;
    bool operator==(const RehberKarti& k) const { return ad == k.ad && numaralar == k.numaralar; }
};

}  // namespace

TEST(RehberKartlari, SurumlerKatlamaVeKodlamalar) {
    // Numbers are expected with the spacing and signs they were written with; only the "tel:" of a
    // URI is taken off. In the folded 3.0 name, the line break and one of the two spaces after it
    // go and the other space stays, which gives "Mehmet Ali". In the 2.1 name, the "=" at the line
    // end joins "Y" to "=C4=B1lmaz", read as "Yılmaz". A name found only in N is put together as
    // prefix, given name, family name.
    const struct {
        const char* ne;
        std::string vcf;
        std::vector<Kart> beklenen;
    } durumlar[] = {
        {"2.1, quoted-printable with a soft line break, two numbers",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Y=C4=B1lmaz;Ay=C5=9Fe;;;\r\n"
         "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Ay=C5=9Fe=20Y=\r\n=C4=B1lmaz\r\n"
         "TEL;CELL;PREF:0532 123 45 67\r\nTEL;HOME:+90 (212) 555-01-02\r\nEND:VCARD\r\n",
         {{"Ayşe Yılmaz", {"0532 123 45 67", "+90 (212) 555-01-02"}}}},
        {"2.1 with the bare QUOTED-PRINTABLE parameter and LF line ends",
         "BEGIN:VCARD\nVERSION:2.1\nFN;QUOTED-PRINTABLE:=C3=87i=C3=A7ek\nTEL:+905321112233\nEND:VCARD\n",
         {{"Çiçek", {"+905321112233"}}}},
        {"3.0, a folded name, escapes and a grouped number",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Kaya\\, Mehmet\r\n  Ali\r\nitem1.TEL;TYPE=CELL:+49 151 23456789\r\n"
         "END:VCARD\r\n",
         {{"Kaya, Mehmet Ali", {"+49 151 23456789"}}}},
        {"4.0, a number as a URI, the name only in N",
         "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Demir;Zeynep;;Dr.;\r\nTEL;VALUE=uri;TYPE=cell:tel:+90-533-444-55-66\r\n"
         "END:VCARD\r\n",
         {{"Dr. Zeynep Demir", {"+90-533-444-55-66"}}}},
        {"cards without a name or a number, and a card cut short, are passed over",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Numarasız\r\nEND:VCARD\r\nBEGIN:VCARD\r\nTEL:0532\r\nEND:VCARD\r\n"
         "garbage\r\nBEGIN:VCARD\r\nFN:Yarım\r\nTEL:05321234567\r\n",
         {}},
    };
    for (const auto& d : durumlar) {
        const std::vector<RehberKarti> kartlar = kartlariOku(d.vcf);
        // The sizes must match before the loop indexes the expected cards by the position of the
        // read ones. For the last case, which expects no cards, this is the whole check.
        ASSERT_EQ(kartlar.size(), d.beklenen.size()) << d.ne;
        for (size_t i = 0; i < kartlar.size(); ++i)
            EXPECT_TRUE(d.beklenen[i] == kartlar[i]) << d.ne << ": " << kartlar[i].ad;
    }
}

// A number as written in the address book becomes the client's identity; one
// without its country code is read in the user's own country.
TEST(RehberKartlari, NumaralarKimlikOlur) {
    // The region matters only for a number without a country code: "0532 123 45 67" in TR loses
    // its leading 0 and gains 90. A number that starts with "+" or "00" keeps its own country, so
    // +90 stays Turkish under DE and 00 49 stays German under TR.
    const struct {
        const char* numara;
        const char* bolge;
        std::optional<std::string> kimlik;
    } durumlar[] = {
        {"0532 123 45 67", "TR", "905321234567@s.whatsapp.net"},
        {"+90 (532) 123-45-67", "DE", "905321234567@s.whatsapp.net"},
        {"0151 23456789", "DE", "4915123456789@s.whatsapp.net"},
        {"00 49 151 23456789", "TR", "4915123456789@s.whatsapp.net"},
        {"0532 123 45 67", "", std::nullopt},  // no country to read it in
        {"Çilingir", "TR", std::nullopt},
        {"12", "TR", std::nullopt},
    };
    for (const auto& d : durumlar) EXPECT_EQ(numara::kimligi(d.numara, d.bolge), d.kimlik) << d.numara;
    // These helpers take the digits alone, country code first and no "+", as they stand before the
    // "@" of an identity.
    EXPECT_EQ(numara::bolgesi("905321234567"), "TR");
    EXPECT_EQ(numara::bolgesi("14155550100"), "US");
    // The grouping depends on the country: after +90 the digits fall into 3-3-2-2, after +49 here
    // into 4-7.
    EXPECT_EQ(numara::uluslararasi("905321234567"), "+90 532 123 45 67");
    EXPECT_EQ(numara::uluslararasi("4915123456789"), "+49 1512 3456789");
    EXPECT_EQ(numara::uluslararasi("99912"), "+99912");  // no country code: as it came
}
