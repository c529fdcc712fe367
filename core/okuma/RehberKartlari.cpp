// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/okuma/RehberKartlari.h"

#include <cctype>
#include <optional>

#include "core/okuma/Kirpma.h"
#include "core/SQLite.h"

namespace orlivo::whatsAppOkuyucu {

namespace {

std::string buyuk(std::string_view s) {
    std::string b(s);
    for (char& c : b) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return b;
}

// The lines of the file with folding undone: a line that starts with a space
// or tab continues the one before, and in a quoted-printable value (2.1) a
// line ending in "=" continues on the next.
std::vector<std::string> satirlar(std::string_view vcf) {
    std::vector<std::string> sonuc;
    bool yumusak = false;  // the last line ended in a quoted-printable soft break
    size_t i = 0;
    while (i < vcf.size()) {
        size_t son = vcf.find('\n', i);
        if (son == std::string_view::npos) son = vcf.size();
        std::string_view satir = vcf.substr(i, son - i);
        i = son + 1;
        if (satir.ends_with('\r')) satir.remove_suffix(1);
        if (!sonuc.empty() && (yumusak || (!satir.empty() && (satir[0] == ' ' || satir[0] == '\t')))) {
            if (!yumusak) satir.remove_prefix(1);
            sonuc.back() += satir;
        } else {
            sonuc.emplace_back(satir);
        }
        const std::string& s = sonuc.back();
        const size_t ikiNokta = s.find(':');
        yumusak = s.ends_with('=') && ikiNokta != std::string::npos &&
                  buyuk(std::string_view(s).substr(0, ikiNokta)).find("QUOTED-PRINTABLE") != std::string::npos;
        if (yumusak) sonuc.back().pop_back();
    }
    return sonuc;
}

int onaltilik(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

std::string qpCoz(std::string_view v) {
    std::string s;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '=' && i + 2 < v.size()) {
            const int a = onaltilik(v[i + 1]), b = onaltilik(v[i + 2]);
            if (a >= 0 && b >= 0) {
                s += static_cast<char>(a * 16 + b);
                i += 2;
                continue;
            }
        }
        s += v[i];
    }
    return s;
}

// The parts of a structured value (N) split at unescaped ";", with the
// escapes of 3.0 and 4.0 undone.
std::vector<std::string> parcalar(std::string_view v) {
    std::vector<std::string> sonuc(1);
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '\\' && i + 1 < v.size()) {
            const char c = v[++i];
            sonuc.back() += c == 'n' || c == 'N' ? ' ' : c;
        } else if (v[i] == ';') {
            sonuc.emplace_back();
        } else {
            sonuc.back() += v[i];
        }
    }
    return sonuc;
}

// A plain value (FN) with its escapes undone; a ";" in it is text.
std::string duzDeger(std::string_view v) {
    const std::vector<std::string> p = parcalar(v);
    std::string s = p[0];
    for (size_t i = 1; i < p.size(); ++i) s += ";" + p[i];
    return kirp(s);
}

}  // namespace

std::vector<RehberKarti> kartlariOku(std::string_view vcf) {
    std::vector<RehberKarti> kartlar;
    std::optional<RehberKarti> kart;
    std::string adSoyad;  // N, for a card without FN
    for (const std::string& satir : satirlar(vcf)) {
        const size_t ikiNokta = satir.find(':');
        if (ikiNokta == std::string::npos) continue;
        const std::string ust = buyuk(std::string_view(satir).substr(0, ikiNokta));
        std::string_view ad = ust;
        ad = ad.substr(0, ad.find(';'));
        if (const size_t nokta = ad.find('.'); nokta != std::string_view::npos)
            ad.remove_prefix(nokta + 1);  // item1.TEL
        std::string deger = satir.substr(ikiNokta + 1);
        if (ust.find("QUOTED-PRINTABLE") != std::string::npos) deger = qpCoz(deger);
        deger = gecerliUtf8(deger);
        if (ad == "BEGIN" && buyuk(kirp(deger)) == "VCARD") {
            kart.emplace();
            adSoyad.clear();
        } else if (!kart) {
            continue;
        } else if (ad == "END") {
            if (kart->ad.empty()) kart->ad = adSoyad;
            if (!kart->ad.empty() && !kart->numaralar.empty()) kartlar.push_back(std::move(*kart));
            kart.reset();
        } else if (ad == "FN") {
            kart->ad = duzDeger(deger);
        } else if (ad == "N") {
            // Family; given; middle; prefixes; suffixes.
            std::vector<std::string> p = parcalar(deger);
            p.resize(5);
            std::string s;
            for (const std::string& x : {p[3], p[1], p[2], p[0], p[4]})
                if (const std::string k = kirp(x); !k.empty()) s += (s.empty() ? "" : " ") + k;
            adSoyad = s;
        } else if (ad == "TEL") {
            std::string numara = kirp(deger);
            if (buyuk(numara).starts_with("TEL:")) numara.erase(0, 4);  // 4.0 writes it as a URI
            if (!numara.empty()) kart->numaralar.push_back(std::move(numara));
        }
    }
    return kartlar;
}

}  // namespace orlivo::whatsAppOkuyucu
