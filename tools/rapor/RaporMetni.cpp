// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/rapor/RaporMetni.h"

#include <sstream>

#include "core/Bicim.h"
#include "core/Csv.h"

namespace rapor {

using namespace orlivo;

namespace {

// Formats a computed report as lines of text: the source, the reading counts, the totals of the
// period and then the ranked lists. raporMetni drives the helpers, which append to one shared
// stream, so the order of the calls is the order on screen. Optional parts drop out together with
// their headings when they have nothing to show.
std::string sayi(int64_t n) { return bicim::sayi(static_cast<double>(n)); }

// " a: 1, b: 2" for a map of counts.
template <class F>
std::string sayilar(const std::map<int64_t, int64_t>& harita, F anahtar) {
    std::string s;
    for (const auto& [k, n] : harita) s += (s.empty() ? " " : ", ") + anahtar(k) + ": " + sayi(n);
    return s;
}

// The people, chat, message and own-identity lines are printed even when their counts are zero.
// The lines below them appear only when their map, list or flag holds something, so a plain read
// stays short.
void ozetSatirlari(std::ostream& o, const OkumaOzeti& z) {
    o << "Kişi: " << sayi(z.kisi) << " (rehberden " << sayi(z.kisiRehberden) << ", sohbet adından "
      << sayi(z.kisiSohbetAdindan) << ", profil adından " << sayi(z.kisiProfilAdindan) << ", mesajdaki addan "
      << sayi(z.kisiAdMesajdan) << ", üye adından " << sayi(z.kisiAdUyeden) << ", numaradan " << sayi(z.kisiNumaradan)
      << ", tanınmayan " << sayi(z.kisiTaninmayan) << ")\n";
    o << "Sohbet: " << sayi(z.birebir) << " birebir, " << sayi(z.grup) << " grup (ayrıldığım: durumdan "
      << sayi(z.grupAyrildimDurum) << ", üyelikten " << sayi(z.grupAyrildimUyelik) << ", ikisinden "
      << sayi(z.grupAyrildimIkisi) << ")\n";
    o << "Mesaj: " << sayi(z.mesaj) << " (göndereni bilinmeyen grup mesajı " << sayi(z.grupMesajiGondereniBilinmeyen)
      << ", tarihi geçersiz " << sayi(z.tarihiGecersiz) << ")\n";
    if (!z.sayilmayanTip.empty()) {
        o << "Sayılmayan türler:" << sayilar(z.sayilmayanTip, [](int64_t tip) { return "tür " + std::to_string(tip); })
          << "\n";
    }
    o << "Kendi kimliğim: " << sayi(z.benimKimlik) << " (ayardan " << z.kendiKimlikAyardan << ", üyelikten "
      << z.kendiKimlikUyelikten << "), atlanan kendi sohbetim: " << z.kendiSohbetimAtlandi << "\n";
    if (!z.yillar.empty()) {
        // Years are labels, so they go through std::to_string and not `sayi`, which would format
        // them as quantities.
        o << "Yıllar:" << sayilar(z.yillar, [](int64_t yil) { return std::to_string(yil); }) << "\n";
    }
    if (z.rehberOkunamadi) o << "Rehber okunamadı.\n";
    if (!z.eksikler.empty()) {
        o << "Depoda olmayanlar:";
        for (size_t i = 0; i < z.eksikler.size(); ++i) o << (i ? ", " : " ") << z.eksikler[i];
        o << "\n";
    }
    if (z.degismezAcildi) o << "Veritabanı değişmez kipte açıldı.\n";
}

// An empty list prints nothing, not even its heading. Longer ones stop at five rows, so a list of
// 12 shows ranks 1 to 5. The rank is the position plus one, so equal values still get different
// ranks.
void liste(std::ostream& o, const char* baslik, const std::vector<SiraSatiri>& satirlar) {
    if (satirlar.empty()) return;
    o << "\n" << baslik << "\n";
    for (size_t i = 0; i < satirlar.size() && i < 5; ++i)
        o << "  " << i + 1 << ". " << satirlar[i].ad << " — " << satirlar[i].etiket << "\n";
}

}  // namespace

// Needs a Hesap with its analysis computed, which a request for the story leaves out. `klasor` is
// printed as passed in, while `k.yol` is the path held by the source, so the two may differ.
std::string raporMetni(const Hesap& h, const std::string& klasor) {
    std::ostringstream o;
    o << "Klasör: " << klasor << "\n";
    const Kaynak& k = h.kaynak;
    // Carries its own leading space and brackets, so a source without a date adds nothing to the
    // line.
    const std::string tarih = k.yedekTarihi ? " (" + orlivo::csv::an(*k.yedekTarihi) + ")" : std::string();
    // For Android the date also picks the wording: a dated source is called a backup, an undated
    // one the phone's files. Exported chats show a file count instead of a client name.
    if (k.tur == Kaynak::Tur::yedek) o << "Kaynak: " << k.istemci << ", iPhone yedeği " << k.yol << tarih << "\n";
    else if (k.tur == Kaynak::Tur::android)
        o << "Kaynak: " << k.istemci << ", Android " << (k.yedekTarihi ? "yedeği " : "telefonun dosyaları ") << k.yol
          << tarih << "\n";
    else if (k.tur == Kaynak::Tur::disaAktarim)
        o << "Kaynak: dışa aktarılan sohbetler, " << sayi(static_cast<int64_t>(k.disaAktarimlar.size())) << " dosya, "
          << k.yol << "\n";
    else o << "Kaynak: " << k.istemci << ", istemci klasörü " << k.yol << "\n";
    ozetSatirlari(o, h.ozet);
    const Analiz& a = *h.analiz;
    o << "\n"
      << donem::baslik(h.donem) << ": " << sayi(a.toplamMesaj) << " mesaj, " << sayi(a.toplamBenden) << " benden, "
      << sayi(a.toplamMedya) << " medya\n";
    liste(o, "En çok yazıştıkların", a.enCokYazistigin());
    liste(o, "En hızlı cevap verenler", a.enHizliCevapVeren());
    liste(o, "En aktif gruplar", a.enAktifGruplar());
    liste(o, "Sessizleşenler", a.sessizlesenler());
    liste(o, "Ölü gruplar", a.oluGruplar());
    return o.str();
}

}  // namespace rapor
