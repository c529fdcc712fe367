// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/disari/Dosyalar.h"

#include <sqlite3.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "core/okuma/Dosya.h"
#include "core/OkumaHatasi.h"
#include "core/disari/SatirBasi.h"

namespace orlivo::disari {

namespace fs = std::filesystem;

namespace {

// Far above any real chat (a million messages are some 80 MB); a larger file is refused, not read.
constexpr uint64_t enBuyukMetin = uint64_t{1} << 30;
// Enough of a file to find its first message lines.
constexpr size_t basBoyu = 4096;

// How phones name an export, before the chat's name, in their languages.
constexpr std::string_view adOnekleri[] = {
    "WhatsApp Chat with ", "WhatsApp Chat - ",      "WhatsApp Chat mit ",        "WhatsApp-Chat mit ",
    "WhatsApp Sohbeti - ", "Чат WhatsApp с ",       "دردشة WhatsApp مع ",        "WhatsApp チャット - ",
    "แชท WhatsApp กับ ",    "Chat de WhatsApp con ", "Discussion WhatsApp avec ", "Conversa do WhatsApp com ",
    "Chat WhatsApp con ",
};

struct ZipKapat {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, ZipKapat>;

std::string kucuk(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool zipMi(const fs::path& yol) { return kucuk(yol.extension().string()) == ".zip"; }
bool txtMi(const fs::path& yol) { return kucuk(yol.extension().string()) == ".txt"; }

Zip zipAc(const std::string& yol) {
    // libzip opens with a plain fopen, which a FIFO would hold forever.
    if (dosya::tur(yol) != dosya::Tur::duzenli) return nullptr;
    int hata = 0;
    return Zip(zip_open(yol.c_str(), ZIP_RDONLY, &hata));
}

// The chat's text inside an iPhone's .zip: _chat.txt, else its only other .txt.
std::optional<zip_uint64_t> sohbetGirdisi(zip_t* z) {
    std::optional<zip_uint64_t> txt;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* ad = zip_get_name(z, static_cast<zip_uint64_t>(i), 0);
        if (!ad) continue;
        const std::string_view a(ad);
        if (a == "_chat.txt" || a.ends_with("/_chat.txt")) return static_cast<zip_uint64_t>(i);
        if (!txt && txtMi(fs::path(std::string(a)))) txt = static_cast<zip_uint64_t>(i);
    }
    return txt;
}

// At most `enFazla` bytes of the chat's text in a .zip into `metin`; false
// when it has none or is broken. `tamami`: all of it, or an error.
bool zipten(const std::string& yol, uint64_t enFazla, bool tamami, std::string& metin) {
    metin.clear();
    const Zip z = zipAc(yol);
    if (!z) return false;
    const auto girdi = sohbetGirdisi(z.get());
    zip_stat_t bilgi;
    if (!girdi || zip_stat_index(z.get(), *girdi, 0, &bilgi) != 0 || !(bilgi.valid & ZIP_STAT_SIZE)) return false;
    if (tamami && bilgi.size > enFazla) throw OkumaHatasi::okunamadi(SQLITE_TOOBIG);
    zip_file_t* f = zip_fopen_index(z.get(), *girdi, 0);
    if (!f) return false;
    metin.resize(std::min<uint64_t>(bilgi.size, enFazla));
    zip_uint64_t okunan = 0;
    zip_int64_t n = 1;
    while (okunan < metin.size() && n > 0) {
        n = zip_fread(f, metin.data() + okunan, metin.size() - okunan);
        if (n > 0) okunan += static_cast<zip_uint64_t>(n);
    }
    zip_fclose(f);
    const bool tamam = n >= 0 && (!tamami || okunan == metin.size());
    metin.resize(tamam ? okunan : 0);
    return tamam;
}

bool bas(const fs::path& yol, std::string& metin) {
    return zipMi(yol) ? zipten(yol.string(), basBoyu, false, metin) : dosya::bastan(yol.string(), basBoyu, metin);
}

// An export starts with a message line, after an optional byte order mark;
// the last line of the piece read may be cut, so it does not count.
bool disaAktarimMi(const fs::path& yol) {
    if (!zipMi(yol) && !txtMi(yol)) return false;
    std::string metin;
    if (!bas(yol, metin)) return false;
    const std::string_view m(metin);
    const size_t son = m.find('\n');
    if (son == std::string_view::npos) return m.size() < basBoyu && satirBasi(m).has_value();
    return satirBasi(m.substr(0, son)).has_value();
}

}  // namespace

std::vector<std::string> disaAktarimlariBul(const std::string& yol) {
    const fs::path p(yol);
    if (dosya::tur(yol) == dosya::Tur::duzenli)
        return disaAktarimMi(p) ? std::vector<std::string>{yol} : std::vector<std::string>{};
    std::set<fs::path> bulunan;
    std::error_code ec;
    for (fs::directory_iterator it(p, fs::directory_options::skip_permission_denied, ec), son; !ec && it != son;
         it.increment(ec)) {
        fs::path aday = it->path();
        if (dosya::tur(aday.string()) != dosya::Tur::duzenli) aday /= "_chat.txt";
        if (!disaAktarimMi(aday)) continue;
        // The same file under another path (a link) counts once.
        std::error_code e;
        const fs::path gercek = fs::canonical(aday, e);
        if (!e) bulunan.insert(gercek);
    }
    return {bulunan.begin(), bulunan.end()};
}

void metniOku(const std::string& yol, std::string& metin) {
    if (zipMi(yol)) {
        if (!zipten(yol, enBuyukMetin, true, metin)) throw OkumaHatasi::okunamadi(SQLITE_CORRUPT);
        return;
    }
    std::error_code ec;
    const uint64_t boy = fs::file_size(yol, ec);
    if (ec) throw OkumaHatasi::erisimYok(SQLITE_CANTOPEN);
    if (boy > enBuyukMetin) throw OkumaHatasi::okunamadi(SQLITE_TOOBIG);
    if (!dosya::bastan(yol, boy, metin)) throw OkumaHatasi::erisimYok(SQLITE_CANTOPEN);
}

std::string sohbetAdi(const std::string& yol) {
    const fs::path p(yol);
    std::string ad = (p.filename() == "_chat.txt" ? p.parent_path().filename() : p.stem()).string();
    for (std::string_view onek : adOnekleri)
        if (ad.starts_with(onek) && ad.size() > onek.size()) {
            ad.erase(0, onek.size());
            break;
        }
    // A second export of the same chat gets " (1)", " (2)", ... on Android.
    if (ad.size() > 4 && ad.back() == ')') {
        const size_t ac = ad.rfind(" (");
        if (ac != std::string::npos && ac + 3 < ad.size() &&
            std::all_of(ad.begin() + static_cast<long>(ac) + 2, ad.end() - 1,
                        [](unsigned char c) { return std::isdigit(c); }))
            ad.erase(ac);
    }
    return ad;
}

}  // namespace orlivo::disari
