// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The story as plain text for the terminal.
#include <sstream>

#include "metin/Hikaye.h"
#include "metin/Sayi.h"

namespace orlivo {

namespace {

// Every line of a text, indented; multi-line titles keep their breaks.
void satirlar(std::ostream& out, const std::string& metin, const char* girinti = "  ") {
    // Splits at every newline, so an empty text writes nothing at all, and a final newline adds no
    // empty line. "a\nb" comes out as two lines, each with the indent.
    std::istringstream in(metin);
    for (std::string satir; std::getline(in, satir);) out << girinti << satir << '\n';
}

// The frame is drawn here and every text goes through satirlar(), so a title with line breaks
// keeps the "| " edge on each of its lines.
void kartYaz(std::ostream& out, const OzetKarti& k) {
    out << "  +-- " << k.yil << '\n';
    satirlar(out, k.toplam + " " + k.mesaj, "  | ");
    // The first place is optional. Without a name the comma goes too: "label: value" instead of
    // "label: , value".
    if (k.birinci)
        satirlar(out, k.birinci->etiket + ": " + (k.birinci->ad.empty() ? "" : k.birinci->ad + ", ") + k.birinci->deger,
                 "  | ");
    satirlar(out, k.kisilerBaslik, "  | ");
    for (const SayfaSatiri& kisi : k.kisiler) satirlar(out, kisi.sira + "  " + kisi.ad, "  |   ");
    satirlar(out, k.kisilik.etiket + ": " + k.kisilik.deger, "  | ");
    satirlar(out, k.saat.etiket + ": " + k.saat.deger, "  | ");
    if (k.grup) satirlar(out, k.grup->etiket + ": " + k.grup->deger, "  | ");
    out << "  +-- " << k.imza << (k.ornek.empty() ? "" : " · " + k.ornek) << '\n';
}

}  // namespace

std::string hikayeMetni(const YilOzeti& ozet, const Veri& veri, const HikayeAyarlari& ayar,
                        const std::vector<int>& yillar) {
    std::ostringstream out;
    const auto liste = sayfalar(ozet);
    for (size_t i = 0; i < liste.size(); ++i) {
        const SayfaMetni s = sayfaMetni(liste[i], ozet, veri, ayar.adlariGizle);
        out << (i ? "\n" : "") << "[" << i + 1 << "/" << liste.size() << "] " << sayfaAdi(s.sayfa) << '\n';
        // The parts set the order of the output. Those with the roles "satirlar", "sutunlar" and
        // "resim" only mark a place: their content is taken from the page `s`, not from the part.
        for (const Parca& p : s.parcalar) {
            // An icon part's text is a symbol name, which means nothing in a terminal.
            if (p.rol == "bosluk" || p.rol == "ikon") continue;
            if (p.rol == "satirlar") {
                for (const SayfaSatiri& r : s.satirlar) {
                    satirlar(out, (r.sira.empty() ? "" : r.sira + "  ") + r.ad + "  " + r.deger, "    ");
                }
            } else if (p.rol == "sutunlar") {
                for (const Sutun& sutun : s.sutunlar) {
                    satirlar(out, sutun.baslik);
                    for (const SayfaSatiri& r : sutun.satirlar) satirlar(out, r.ad + ": " + r.deger, "    ");
                }
            } else if (p.rol == "yillar") {
                const std::vector<int> onceki = oncekiYillar(yillar, ozet.yil);
                // With no years to list, the lead-in text in p.metin is dropped as well.
                if (onceki.empty()) continue;
                std::string liste;
                // yalin() keeps a year free of grouping: "2024", not "2,024". The separator
                // depends on the string built so far, so the first year gets none.
                for (int y : onceki) liste += (liste.empty() ? "" : ", ") + sayi::yalin(y);
                satirlar(out, p.metin + " " + liste);
            } else if (p.rol == "resim") {
                // The months and hours behind the charts, one a line; the other pictures restate the texts.
                const Resim& r = *s.resim;
                if (r.tur != "aylar" && r.tur != "saatler") continue;
                // Labels and numbers are paired by index, so etiketler must be at least as long as
                // sayilar.
                for (size_t j = 0; j < r.sayilar.size(); ++j)
                    satirlar(out, r.etiketler[j] + "  " + sayi::tam(r.sayilar[j]), "    ");
            } else if (p.rol == "kart") {
                kartYaz(out, ozetKarti(ozet, veri, ayar));
            } else {
                // Any other role prints its own text. A new role that keeps its data elsewhere
                // needs a branch above.
                satirlar(out, p.metin);
            }
        }
    }
    return out.str();
}

}  // namespace orlivo
