#include "Model.h"

#include <algorithm>
#include <cassert>

namespace orlivo {

namespace mesajTuru {

std::optional<MesajTuru> hamDegerden(unsigned deger) {
    if (deger >= 8) return std::nullopt;
    return static_cast<MesajTuru>(deger);
}

const char* ad(MesajTuru t) {
    static const char* const adlar[] = {"Yazı",  "Link", "Fotoğraf", "Video",
                                        "Ses",   "Belge", "GIF",     "Çıkartma"};
    return adlar[static_cast<uint8_t>(t)];
}

const char* vakaAdi(MesajTuru t) {
    static const char* const adlar[] = {"yazi", "link", "foto", "video",
                                        "ses",  "belge", "gif", "cikartma"};
    return adlar[static_cast<uint8_t>(t)];
}

std::optional<MesajTuru> whatsapp(int64_t tip) {
    using T = MesajTuru;
    static const std::optional<T> tablo[16] = {
        T::yazi, T::foto,        T::video,       T::ses,         T::yazi,        T::yazi,
        {},      T::link,        T::belge,       {},             {},             T::gif,
        {},      {},             {},             T::cikartma};
    // Unsigned bound test: negative types fall outside the table too.
    if (static_cast<uint64_t>(tip) >= 16) return std::nullopt;
    return tablo[tip];
}

}  // namespace mesajTuru

namespace {

bool oncekiMi(const Mesaj& a, const Mesaj& b) {
    return a.sohbet < b.sohbet || (a.sohbet == b.sohbet && a.tarih < b.tarih);
}

// Stable sort by chat, then time. With every chat index valid this is a
// counting pass over the chats and a time sort of each run, most of which
// already come in time order; otherwise a plain stable sort.
void sirala(std::vector<Mesaj>& mesajlar, size_t sohbetSayisi) {
    const bool gecerli = std::all_of(mesajlar.begin(), mesajlar.end(), [&](const Mesaj& m) {
        return m.sohbet >= 0 && static_cast<size_t>(m.sohbet) < sohbetSayisi;
    });
    if (!gecerli) {
        std::stable_sort(mesajlar.begin(), mesajlar.end(), oncekiMi);
        return;
    }
    std::vector<size_t> bas(sohbetSayisi + 1, 0);
    for (const Mesaj& m : mesajlar) ++bas[m.sohbet + 1];
    for (size_t c = 0; c < sohbetSayisi; ++c) bas[c + 1] += bas[c];
    std::vector<Mesaj> sirali(mesajlar.size());
    std::vector<size_t> yer(bas.begin(), bas.end() - 1);
    for (const Mesaj& m : mesajlar) sirali[yer[m.sohbet]++] = m;
    const auto zamanla = [](const Mesaj& a, const Mesaj& b) { return a.tarih < b.tarih; };
    for (size_t c = 0; c < sohbetSayisi; ++c) {
        const auto ilk = sirali.begin() + static_cast<ptrdiff_t>(bas[c]);
        const auto son = sirali.begin() + static_cast<ptrdiff_t>(bas[c + 1]);
        if (!std::is_sorted(ilk, son, zamanla)) std::stable_sort(ilk, son, zamanla);
    }
    mesajlar = std::move(sirali);
}

}  // namespace

Veri::Veri(std::vector<Kisi> k, std::vector<Sohbet> s, std::vector<Mesaj> m)
    : kisiler(std::move(k)), sohbetler(std::move(s)), mesajlar_(std::move(m)) {
    sirala(mesajlar_, sohbetler.size());
    aralik_.assign(sohbetler.size(), Aralik{});
    const auto sohbetSayisi = static_cast<int64_t>(sohbetler.size());
    for (size_t bas = 0; bas < mesajlar_.size();) {
        const int32_t c = mesajlar_[bas].sohbet;
        size_t son = bas;
        while (son < mesajlar_.size() && mesajlar_[son].sohbet == c) ++son;
        // A run of an unknown chat stays in mesajlar but gets no range.
        if (c >= 0 && c < sohbetSayisi) aralik_[c] = {bas, son};
        bas = son;
    }
}

std::span<const Mesaj> Veri::mesajlar(size_t sohbet) const {
    assert(sohbet < aralik_.size());
    const Aralik& a = aralik_.at(sohbet);
    return std::span<const Mesaj>(mesajlar_.data() + a.bas, a.size());
}

}  // namespace orlivo
