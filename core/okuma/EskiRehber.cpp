// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/okuma/EskiRehber.h"

#include "core/okuma/Kirpma.h"

namespace orlivo {

namespace {

// Keeps the ASCII digits only, so "+49 30 123-45 67" becomes "49301234567". Text without digits
// gives an empty string.
std::string rakamlari(std::string_view s) {
    std::string r;
    for (char c : s)
        if (c >= '0' && c <= '9') r += c;
    return r;
}

// Counts equal characters from the end: "49301234567" and "0301234567" share "301234567", which
// gives 9. It stops at the first difference or where the shorter string runs out.
size_t ortakSon(const std::string& a, const std::string& b) {
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[a.size() - 1 - n] == b[b.size() - 1 - n]) ++n;
    return n;
}

}  // namespace

bool EskiRehber::eskiMi(const SaltOkunurDB& db) { return db.tabloVarMi("ZWACONTACT") && db.tabloVarMi("ZWAPHONE"); }

EskiRehber EskiRehber::oku(const SaltOkunurDB& db) {
    // Views or generated columns in their place could run any query, endless ones too.
    db.gercekTablolar({"ZWACONTACT", "ZWAPHONE"});
    std::vector<Numara> numaralar;
    // A card with several numbers comes back as one row per number, each with the same Z_PK, which
    // eslesen uses to tell cards apart.
    db.satirlar(
        "SELECT ZWAPHONE.ZPHONE, ZWACONTACT.Z_PK, ZWACONTACT.ZFULLNAME FROM ZWAPHONE "
        "JOIN ZWACONTACT ON ZWAPHONE.ZCONTACT = ZWACONTACT.Z_PK",
        [&](const SaltOkunurDB::Satir& s) {
            const auto telefon = s.metin(0), ad = s.metin(2);
            if (!telefon || !ad) return;
            if (std::string temiz = whatsAppOkuyucu::kirp(*ad); !temiz.empty())
                numaralar.push_back({rakamlari(*telefon), s.tamsayi(1), std::move(temiz)});
        });
    return EskiRehber(std::move(numaralar));
}

EskiRehber::EskiRehber(std::vector<Numara> numaralar) : numaralar_(std::move(numaralar)) {
    for (size_t i = 0; i < numaralar_.size(); ++i) {
        const std::string& r = numaralar_[i].rakamlar;
        // Shorter numbers stay out of the index, and the size check keeps the subtraction from
        // wrapping. Positions are stored rather than pointers, so they still fit when the whole
        // object is moved.
        if (r.size() >= enAzOrtakRakam) sonRakamlar_[r.substr(r.size() - enAzOrtakRakam)].push_back(i);
    }
}

const EskiRehber::Numara* EskiRehber::eslesen(const std::string& kimlik) const {
    if (!kimlik.ends_with(kimlik::telefonEki)) return nullptr;
    const std::string rakamlar = rakamlari(kimlik.substr(0, kimlik.find_first_of(":@")));
    if (rakamlar.size() < enAzOrtakRakam) return nullptr;
    // Two numbers with at least enAzOrtakRakam common final digits have the same key, so this one
    // bucket holds every candidate.
    const auto it = sonRakamlar_.find(rakamlar.substr(rakamlar.size() - enAzOrtakRakam));
    if (it == sonRakamlar_.end()) return nullptr;
    const Numara* enIyi = nullptr;
    size_t enUzun = 0;
    bool tek = false;
    for (size_t i : it->second) {
        const Numara& n = numaralar_[i];
        const size_t uzunluk = ortakSon(rakamlar, n.rakamlar);
        // The first candidate shares at least seven digits and so lands here, which sets enIyi
        // before the tie branch reads it. A longer match also clears an earlier tie.
        if (uzunluk > enUzun) {
            enIyi = &n;
            enUzun = uzunluk;
            tek = true;
        } else if (uzunluk == enUzun && n.kart != enIyi->kart) {
            tek = false;
        }
    }
    return tek ? enIyi : nullptr;
}

void EskiRehber::adlariEkle(const kimlik::KisiDefteri& kisiler, kimlik::Calisma& c, OkumaOzeti& ozet) const {
    if (numaralar_.empty()) return;
    for (size_t i = 0; i < kisiler.sayi(); ++i) {
        // Any of the person's identities may carry the number.
        for (const std::string& kimlik : kisiler.takmaAdlar(i)) {
            const Numara* n = eslesen(kimlik);
            if (!n) continue;
            // An address-book name already there is kept and not counted again. The first identity
            // with a match settles the person either way.
            if (c.rehberAdi.try_emplace(kisiler.anahtar(i), n->ad).second) ++ozet.rehberKisi;
            break;
        }
    }
}

}  // namespace orlivo
