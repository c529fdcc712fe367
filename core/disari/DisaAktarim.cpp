// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/disari/DisaAktarim.h"

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>

#include "core/disari/Dosyalar.h"
#include "core/disari/Ifadeler.h"
#include "core/okuma/IstemciSaati.h"
#include "core/disari/Kimler.h"
#include "core/Paralel.h"
#include "core/disari/SatirBasi.h"
#include "core/Takvim.h"
#include "core/disari/Tarih.h"

namespace orlivo::disari {

namespace {

constexpr double hicbirZaman = -std::numeric_limits<double>::infinity();

// A message line until the file's date order is known; its start is kept
// apart (Aktarim::baslar), for the order to be found from all of them.
struct HamMesaj {
    int32_t gonderen = 0;  // index into Aktarim::gonderenler
    MesajTuru tur = MesajTuru::yazi;
};
struct HamOlay {
    SatirBasi bas;
    SistemTuru tur = SistemTuru::diger;
};

// The buffers of one thread, kept from file to file: only the messages of
// each file are allocated for it, so freed buffers leave no holes between them.
struct Tampon {
    std::string metin;
    std::vector<SatirBasi> baslar;
    std::vector<HamMesaj> hamlar;
};

// One export file: first as its lines gave it, then dated. Its messages are
// one part of Veri's; their sender is first an index into `gonderenler`,
// then into the names of all exports, then a person.
struct Aktarim {
    int32_t sohbet = 0;  // the chat of its file name
    bool grup = false;
    std::vector<std::string> gonderenler;
    std::vector<SatirBasi> baslar;  // until dated: the thread's buffer, or the file's own when the order must wait
    std::vector<HamMesaj> hamlar;
    std::vector<HamOlay> olaylar;
    std::optional<Sira> sira;
    std::vector<Mesaj> mesajlar;  // in file order
    double katildim = hicbirZaman, ayrildim = hicbirZaman;
    int64_t tarihiGecersiz = 0;
};

// Lines as `satir` gets them, without their line ends.
template <class F>
void satirlar(std::string_view metin, F&& satir) {
    for (size_t i = 0; i < metin.size();) {
        size_t son = metin.find('\n', i);
        if (son == std::string_view::npos) son = metin.size();
        std::string_view s = metin.substr(i, son - i);
        if (s.ends_with('\r')) s.remove_suffix(1);
        satir(s);
        i = son + 1;
    }
}

void ayristir(const std::string& yol, Aktarim& a, Tampon& t) {
    metniOku(yol, t.metin);
    const std::string& metin = t.metin;
    a.baslar = std::move(t.baslar);
    a.hamlar = std::move(t.hamlar);
    a.baslar.clear();
    a.hamlar.clear();
    // Senders by the bytes they are written with, so each name is cleaned once.
    std::unordered_map<std::string_view, int32_t> yazilan;
    std::unordered_map<std::string, int32_t> temiz;
    std::string_view sonYazilan;
    int32_t sonNo = -1;
    // At most one message per line: the vectors never grow, which spares the copies.
    const auto satirSayisi = static_cast<size_t>(std::count(metin.begin(), metin.end(), '\n')) + 1;
    a.baslar.reserve(satirSayisi);
    a.hamlar.reserve(satirSayisi);
    satirlar(metin, [&](std::string_view satir) {
        const auto b = satirBasi(satir);
        if (!b) return;  // a further line of the message before
        const Govde g = govdeyiAyir(satir.substr(b->govde));
        const std::optional<MesajTuru> tur = g.gonderen.empty() ? std::nullopt : icerikTuru(g.metin);
        if (!tur) {
            // Android's system lines have no sender, the iPhone's a marked text.
            if (g.gonderen.empty() || isaretliMi(g.metin)) {
                const SistemTuru s = sistemTuru(g.metin);
                a.grup = a.grup || s != SistemTuru::diger;
                if (s == SistemTuru::katildim || s == SistemTuru::ayrildim) a.olaylar.push_back({*b, s});
            }
            return;
        }
        // Mostly the sender of the line before.
        if (g.gonderen != sonYazilan) {
            auto [y, yeni] = yazilan.try_emplace(g.gonderen, -1);
            if (yeni) {
                std::string ad = temizAd(g.gonderen);
                if (!ad.empty()) {
                    const auto [t, ilk] = temiz.try_emplace(ad, static_cast<int32_t>(a.gonderenler.size()));
                    if (ilk) a.gonderenler.push_back(std::move(ad));
                    y->second = t->second;
                }
            }
            sonYazilan = g.gonderen;
            sonNo = y->second;
        }
        if (sonNo < 0) return;
        a.baslar.push_back(*b);
        a.hamlar.push_back({sonNo, *tur});
    });
    if (!a.baslar.empty()) a.sira = siraBul(a.baslar);
    else {
        std::vector<SatirBasi> olaylar;
        for (const HamOlay& o : a.olaylar) olaylar.push_back(o.bas);
        a.sira = siraBul(olaylar);
    }
}

// Dates the lines; the line buffers go back to `t`, or are freed without one.
void tarihle(Aktarim& a, Sira sira, const Takvim& takvim, double simdi, Tampon* t) {
    AnCevirici cevirici(takvim);
    const auto an = [&](const SatirBasi& b) -> std::optional<double> {
        const auto g = gunu(b, sira);
        if (!g || b.saatGecersiz) return std::nullopt;
        const double t = cevirici.an(*g, b.saniye);
        if (!(t >= enErkenTarih && t <= simdi + gelecekPayi)) return std::nullopt;
        return t;
    };
    a.mesajlar.reserve(a.hamlar.size());
    for (size_t i = 0; i < a.hamlar.size(); ++i) {
        if (const auto t = an(a.baslar[i])) a.mesajlar.push_back({a.sohbet, a.hamlar[i].gonderen, *t, a.hamlar[i].tur});
        else ++a.tarihiGecersiz;
    }
    for (const HamOlay& o : a.olaylar) {
        double& son = o.tur == SistemTuru::katildim ? a.katildim : a.ayrildim;
        if (const auto t = an(o.bas)) son = std::max(son, *t);
    }
    if (t) {
        t->baslar = std::move(a.baslar);
        t->hamlar = std::move(a.hamlar);
    }
    a.baslar = {};
    a.hamlar = {};
    a.olaylar = {};
}

// The order most of the decided files have, else the system locale's.
Sira ortakSira(const std::vector<Aktarim>& aktarimlar, bool& yerelden) {
    std::map<Sira, size_t> sayilar;
    for (const Aktarim& a : aktarimlar)
        if (a.sira) ++sayilar[*a.sira];
    yerelden = sayilar.empty();
    if (yerelden) return yerelSira();
    return std::max_element(sayilar.begin(), sayilar.end(),
                            [](const auto& x, const auto& y) { return x.second < y.second; })
        ->first;
}

// One chat and its exports, earliest first.
struct BirlesikSohbet {
    std::string ad;
    std::vector<size_t> dosyalar;
    bool grup = false;
    double katildim = hicbirZaman, ayrildim = hicbirZaman;
};

// A later export covers the time of the earlier ones: where they overlap,
// the earlier ones' messages go.
void birlestir(BirlesikSohbet& b, std::vector<Aktarim>& aktarimlar) {
    const auto kapsam = [&](size_t i) {
        const auto& m = aktarimlar[i].mesajlar;
        return m.empty() ? std::pair(hicbirZaman, hicbirZaman) : std::pair(m.back().tarih, m.front().tarih);
    };
    std::stable_sort(b.dosyalar.begin(), b.dosyalar.end(), [&](size_t x, size_t y) { return kapsam(x) < kapsam(y); });
    // Each file's first and last moment; an earlier file that ends before a
    // later one starts keeps all its messages, and is not looked through.
    std::vector<std::pair<double, double>> uclar;
    for (size_t i : b.dosyalar) {
        const auto& m = aktarimlar[i].mesajlar;
        const auto u =
            std::minmax_element(m.begin(), m.end(), [](const Mesaj& x, const Mesaj& y) { return x.tarih < y.tarih; });
        uclar.push_back(m.empty() ? std::pair(hicbirZaman, hicbirZaman) : std::pair(u.first->tarih, u.second->tarih));
    }
    for (size_t k = 0; k < b.dosyalar.size(); ++k) {
        const Aktarim& a = aktarimlar[b.dosyalar[k]];
        b.grup = b.grup || a.grup;
        b.katildim = std::max(b.katildim, a.katildim);
        b.ayrildim = std::max(b.ayrildim, a.ayrildim);
        if (a.mesajlar.empty()) continue;
        const double bas = uclar[k].first, son = uclar[k].second;
        for (size_t onceki = 0; onceki < k; ++onceki)
            if (uclar[onceki].second >= bas && uclar[onceki].first <= son)
                std::erase_if(aktarimlar[b.dosyalar[onceki]].mesajlar,
                              [&](const Mesaj& m) { return m.tarih >= bas && m.tarih <= son; });
    }
}

// A name the phone shows for someone not in its contacts: their number.
bool numaraMi(const std::string& ad) {
    return !ad.empty() && (ad[0] == '+' || std::all_of(ad.begin(), ad.end(), [](unsigned char c) {
                               return std::isdigit(c) || c == ' ' || c == '-' || c == '(' || c == ')';
                           }));
}

}  // namespace

std::pair<Veri, OkumaOzeti> oku(const Kaynak& kaynak, const std::function<void(const std::string&)>& ilerleme,
                                double simdi) {
    const auto bildir = [&](const char* metin) {
        if (ilerleme) ilerleme(metin);
    };
    OkumaOzeti ozet;
    const Takvim takvim = Takvim::kullanici();
    const std::vector<std::string>& yollar = kaynak.disaAktarimlar;

    // The chats are known from the file names before any file is read.
    std::vector<BirlesikSohbet> birlesik;
    std::vector<Aktarim> aktarimlar(yollar.size());
    {
        std::unordered_map<std::string, int32_t> sohbetNo;
        for (size_t i = 0; i < yollar.size(); ++i) {
            std::string ad = sohbetAdi(yollar[i]);
            const auto [it, yeni] = sohbetNo.try_emplace(ad, static_cast<int32_t>(birlesik.size()));
            if (yeni) birlesik.push_back({std::move(ad), {}, false, hicbirZaman, hicbirZaman});
            birlesik[it->second].dosyalar.push_back(i);
            aktarimlar[i].sohbet = it->second;
        }
    }

    bildir("Sohbetler okunuyor");
    const auto iplik = static_cast<size_t>(paralel::iplikSayisi());
    std::vector<Tampon> tamponlar(iplik);
    paralel::calistir(yollar.size(), iplik, [&](size_t i, size_t no) {
        Aktarim& a = aktarimlar[i];
        ayristir(yollar[i], a, tamponlar[no]);
        if (a.sira) {
            tarihle(a, *a.sira, takvim, simdi, &tamponlar[no]);
        } else {  // it waits for the other files: its lines at their size
            a.baslar.shrink_to_fit();
            a.hamlar.shrink_to_fit();
        }
    });
    tamponlar.clear();
    bool yerelden = false;
    const Sira ortak = ortakSira(aktarimlar, yerelden);
    for (const Aktarim& a : aktarimlar)  // a file without any line needs no order
        if (!a.sira && (!a.hamlar.empty() || !a.olaylar.empty()))
            ++(yerelden ? ozet.tarihSirasiYerelden : ozet.tarihSirasiDigerDosyadan);
    paralel::calistir(yollar.size(), iplik, [&](size_t i, size_t) {
        if (!aktarimlar[i].sira) tarihle(aktarimlar[i], ortak, takvim, simdi, nullptr);
    });

    bildir("Kişiler okunuyor");
    // The names of all exports: the same name is the same person everywhere.
    std::vector<std::string> adlar;
    {
        std::unordered_map<std::string, int32_t> adNo;
        for (Aktarim& a : aktarimlar) {
            ozet.tarihiGecersiz += a.tarihiGecersiz;
            std::vector<int32_t> genel;
            for (std::string& g : a.gonderenler) {
                const auto [it, yeni] = adNo.try_emplace(g, static_cast<int32_t>(adlar.size()));
                if (yeni) adlar.push_back(std::move(g));
                genel.push_back(it->second);
            }
            for (Mesaj& m : a.mesajlar) m.gonderen = genel[m.gonderen];
        }
    }
    std::vector<int64_t> sayilar(adlar.size());
    std::vector<Gonderenler> gonderenler;
    for (BirlesikSohbet& b : birlesik) {
        birlestir(b, aktarimlar);
        Gonderenler g{b.ad, b.grup, {}};
        std::vector<bool> goruldu(adlar.size());
        for (size_t i : b.dosyalar)
            for (const Mesaj& m : aktarimlar[i].mesajlar) {
                ++sayilar[m.gonderen];
                if (!goruldu[m.gonderen]) {
                    goruldu[m.gonderen] = true;
                    g.kimler.push_back(m.gonderen);
                }
            }
        gonderenler.push_back(std::move(g));
    }
    const std::optional<int32_t> ben = beniBul(adlar, sayilar, gonderenler, kaynak.ben);
    ozet.benimKimlik = ben ? 1 : 0;

    // People in order of first message; a partner who never wrote by the chat's name.
    std::vector<Kisi> kisiler;
    std::unordered_map<std::string, int32_t> kisiNo;
    const auto kisi = [&](const std::string& ad) {
        const auto [it, yeni] = kisiNo.try_emplace(ad, static_cast<int32_t>(kisiler.size()));
        if (yeni) kisiler.push_back(Kisi{it->second, ad, ad, !numaraMi(ad)});
        return it->second;
    };
    std::vector<int32_t> kisisi(adlar.size(), Mesaj::ben);  // name -> person, the user's Mesaj::ben
    std::vector<Sohbet> sohbetler;
    for (size_t s = 0; s < birlesik.size(); ++s) {
        const BirlesikSohbet& b = birlesik[s];
        std::vector<int64_t> digerleri;
        for (int32_t g : gonderenler[s].kimler)
            if (!ben || g != *ben) digerleri.push_back(kisisi[g] = kisi(adlar[g]));
        const auto no = static_cast<int64_t>(s);
        if (!b.grup && digerleri.size() <= 1) {
            const int64_t ortagi = digerleri.empty() ? kisi(b.ad) : digerleri.front();
            sohbetler.push_back(Sohbet{no, false, kisiler[ortagi].ad, ortagi, false, {}});
        } else {
            std::sort(digerleri.begin(), digerleri.end());
            sohbetler.push_back(Sohbet{no, true, b.ad, std::nullopt, b.ayrildim > b.katildim, std::move(digerleri)});
        }
    }
    for (const Sohbet& s : sohbetler) ++(s.grup ? ozet.grup : ozet.birebir);
    ozet.kisi = static_cast<int64_t>(kisiler.size());

    // Senders become people, and the years are counted, file by file.
    std::vector<std::map<int64_t, int64_t>> yillar(aktarimlar.size());
    paralel::calistir(aktarimlar.size(), iplik, [&](size_t i, size_t) {
        Takvim::SaatDilimi dilim;
        int64_t* yilSayaci = nullptr;
        for (Mesaj& m : aktarimlar[i].mesajlar) {
            m.gonderen = kisisi[m.gonderen];
            if (!yilSayaci || !dilim.icinde(m.tarih)) {
                dilim = takvim.saatDilimi(m.tarih);
                yilSayaci = &yillar[i][dilim.parcalar.yil];
            }
            ++*yilSayaci;
        }
    });
    // Each chat's exports in time order: its run of Veri then comes sorted.
    std::vector<std::vector<Mesaj>> parcalar;
    for (const BirlesikSohbet& b : birlesik)
        for (size_t i : b.dosyalar) {
            for (const auto& [yil, sayi] : yillar[i]) ozet.yillar[yil] += sayi;
            ozet.mesaj += static_cast<int64_t>(aktarimlar[i].mesajlar.size());
            parcalar.push_back(std::move(aktarimlar[i].mesajlar));
        }
    aktarimlar.clear();
    bildir("Hesaplanıyor");
    return {Veri::parcalardan(std::move(kisiler), std::move(sohbetler), std::move(parcalar)), ozet};
}

}  // namespace orlivo::disari
