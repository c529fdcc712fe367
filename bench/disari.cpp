// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Exported chats: the whole orlivo-rapor run on 2,000,000 messages exported
// to 400 Android files, against `wc -l` over the same files, and its peak
// memory per message against that of the same world's store.
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "bench/Ortak.h"

namespace fs = std::filesystem;

namespace {

constexpr int dosyaSayisi = 400;

// The world of bench::depo(mesaj) as Android exports. With `parcala` each
// chat is cut into several exports of the same chat, one after the other in
// time, until there are about 400 files; the cuts fall between minutes, so
// that the merge keeps every message.
std::vector<std::string> disaAktarim(int64_t mesaj, bool parcala) {
    const fs::path klasor = fs::temp_directory_path() / "orlivo-bench" / ("disari-" + std::to_string(mesaj));
    const fs::path hazir = klasor / ".hazir";
    if (!fs::exists(hazir) || fs::last_write_time(hazir) < fs::last_write_time(ORLIVO_URET)) {
        const fs::path tam = klasor.string() + "-tam";
        fs::remove_all(klasor);
        fs::remove_all(tam);
        const auto c = bench::calistir(
            ORLIVO_URET, {"--cikti", tam.string(), "--mesaj", std::to_string(mesaj), "--tohum", "7", "--simdi",
                          bench::simdiMetni, "--disari-aktar", "--duzen", "android", "--yerel", "tr_TR"});
        if (c.kod != 0) throw std::runtime_error("orlivo-uret failed");
        fs::create_directories(klasor);
        uintmax_t toplam = 0;
        for (const auto& e : fs::directory_iterator(tam)) toplam += e.file_size();
        for (const auto& e : fs::directory_iterator(tam)) {
            const std::string metin = orlivo::test::dosyaOku(e.path());
            const size_t parca = parcala ? std::max<uintmax_t>(1, e.file_size() * dosyaSayisi / toplam) : 1;
            const size_t boy = metin.size() / parca + 1;
            // tr_TR writes "18.03.2022 14:56 - ": a cut only where this changes.
            std::vector<std::string> parcalar(1);
            std::string_view onceki;
            for (size_t i = 0; i < metin.size();) {
                const size_t son = std::min(metin.find('\n', i), metin.size() - 1) + 1;
                const std::string_view satir(metin.data() + i, son - i);
                const bool mesajSatiri = std::isdigit(static_cast<unsigned char>(satir[0])) != 0;
                if (mesajSatiri && parcalar.back().size() >= boy && satir.substr(0, 16) != onceki)
                    parcalar.emplace_back();
                parcalar.back() += satir;
                if (mesajSatiri) onceki = satir.substr(0, 16);
                i = son;
            }
            const std::string ad = e.path().stem().string();
            for (size_t n = 0; n < parcalar.size(); ++n)
                std::ofstream(klasor / ((n == 0 ? ad : ad + " (" + std::to_string(n) + ")") + ".txt"), std::ios::binary)
                    << parcalar[n];
        }
        fs::remove_all(tam);
        std::ofstream(hazir) << "";
        std::printf("exported %lld messages in %.2f s\n", static_cast<long long>(mesaj), c.saniye);
    }
    std::vector<std::string> dosyalar;
    for (const auto& e : fs::directory_iterator(klasor))
        if (e.path().extension() == ".txt") dosyalar.push_back(e.path().string());
    std::sort(dosyalar.begin(), dosyalar.end());
    return dosyalar;
}

std::vector<std::string> rapor(const std::string& klasor) { return {"--klasor", klasor, "--simdi", bench::simdiMetni}; }

}  // namespace

int main() {
    const auto buyuk = disaAktarim(2000000, true), kucuk = disaAktarim(1000, false);
    const std::string klasor = fs::path(buyuk.front()).parent_path().string();
    std::vector<std::string> wc = {"-l"};
    wc.insert(wc.end(), buyuk.begin(), buyuk.end());
    const auto satir = bench::enIyiCocuk("/usr/bin/wc", wc);
    const auto okuma = bench::enIyiCocuk(ORLIVO_RAPOR, rapor(klasor));
    if (satir.kod != 0 || okuma.kod != 0) return bench::bitir();
    std::printf("%zu files\n", buyuk.size());
    std::printf("%-40s %8.3f s\n", "wc -l", satir.saniye);
    bench::oran("orlivo-rapor on the exports", okuma.saniye, satir.saniye, 10);

    // Bytes per message above each source's own small baseline.
    const auto bayt = [](const orlivo::test::Cikti& b, const orlivo::test::Cikti& k) {
        return static_cast<double>(b.tepeKb - k.tepeKb) * 1024 / 1999000;
    };
    const double disari =
        bayt(okuma, bench::calistir(ORLIVO_RAPOR, rapor(fs::path(kucuk.front()).parent_path().string())));
    const double depo = bayt(bench::calistir(ORLIVO_RAPOR, rapor(bench::depo(2000000))),
                             bench::calistir(ORLIVO_RAPOR, rapor(bench::depo(1000))));
    std::printf("peak memory per message: exports %.1f bytes, store %.1f bytes (target: no more) %s\n", disari, depo,
                bench::hedefe(disari, depo));
    bench::makine();
    return bench::bitir();
}
