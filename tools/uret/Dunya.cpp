// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/uret/Dunya.h"

#include <algorithm>
#include <set>
#include <utility>

#include "tools/uret/Adlar.h"

namespace uret {

namespace {

// Builds a person from a name and the digits of a phone number and a linked identity. The other
// fields keep their defaults, so `rehberde` is false until the caller sets it.
Kisi kisi(const std::string& ad, const std::string& telefon, const std::string& lid) {
    Kisi k;
    k.ad = ad;
    k.telefon = telefon;
    k.lid = lid;
    return k;
}

Sohbet sohbet(Sohbet::Tur tur, const std::string& jid, const std::string& ad, double bas, double son) {
    Sohbet s;
    s.tur = tur;
    s.jid = jid;
    s.ad = ad;
    s.bas = bas;
    s.son = son;
    return s;
}

// Collects the people and chats of one world in `d`. People are only ever appended, so the index
// `ekle` returns stays good for the whole build, and chats and groups refer to people by it. `zar`
// and `z` are references and must outlive the builder. Draws come from `zar` in call order, so
// adding or moving one changes what the later calls get.
class Kurucu {
public:
    Kurucu(Zar& zar, const Zaman& zaman) : zar(zar), z(zaman) {}

    Zar& zar;
    const Zaman& z;
    Dunya d;

    // Draws digits after `onek` until the result is new. Phone numbers, linked identities and
    // group numbers share the one set, so none repeats another. The first drawn digit is 1 to 9
    // and the rest 0 to 9. It loops until it finds a free value, so `rakam` must leave plenty of
    // room.
    std::string benzersiz(const std::string& onek, int rakam) {
        for (;;) {
            std::string s = onek + static_cast<char>('1' + zar.tamsayi(0, 8));
            for (int i = 1; i < rakam; ++i) s += static_cast<char>('0' + zar.tamsayi(0, 9));
            if (kullanilan_.insert(s).second) return s;
        }
    }
    // Twelve digits in all: 90, then ten that start with 5. The old address book's number format
    // counts on that length.
    std::string turkTelefonu() { return benzersiz("905", 9); }
    std::string yeniLid() { return benzersiz("", 14); }

    // Draws the talkativeness here, over whatever the caller had set, so everybody gets one
    // however they were built. Returns the person's index in `d.kisiler`.
    int ekle(Kisi k) {
        k.konuskanlik = zar.lognormal(1, 0.8);
        d.kisiler.push_back(std::move(k));
        return static_cast<int>(d.kisiler.size()) - 1;
    }

    // A person of the address book, with a linked identity most of the time.
    int rehberKisisi(const std::string& ad, std::string telefon = {}) {
        Kisi k = kisi(ad, telefon.empty() ? turkTelefonu() : telefon, "");
        k.rehberde = true;
        if (zar.olasilik(0.7)) k.lid = yeniLid();
        // The first word of the name, so "Mert Demir" signs as "Mert". A name without a space is
        // taken whole, since `find` then gives `npos`.
        k.mesajAdi = ad.substr(0, ad.find(' '));
        return ekle(std::move(k));
    }

    // Someone met in groups only; what the client knows to call them varies.
    int yabanci(const std::string& ad) {
        const bool telefonlu = zar.olasilik(0.5);
        // Exactly one of the two identities is filled in, never both, and a number or identity is
        // drawn only for the one in use.
        Kisi k = kisi(ad, telefonlu ? turkTelefonu() : "", telefonlu ? "" : yeniLid());
        switch (zar.tamsayi(0, 3)) {
            case 0: k.profilAdi = k.mesajAdi = ad; break;
            case 1: k.mesajAdi = ad; break;
            case 2: k.uyeAdi = ad.substr(0, ad.find(' ')); break;
            default: break;  // the number, or not even that
        }
        return ekle(std::move(k));
    }

    // One name in ten comes from the foreign list as it stands. A tenth of the others get an
    // ornament, so about 9 in 100 names carry one.
    std::string rastgeleAd() {
        if (zar.olasilik(0.1)) return zar.sec(adlar::yabancilar);
        std::string ad = zar.sec(adlar::ilkAdlar) + " " + zar.sec(adlar::soyadlar);
        if (zar.olasilik(0.1)) ad += " " + zar.sec(adlar::suslemeler);
        return ad;
    }

    double once(double yillar) const { return z.simdi() - yillar * yil; }
    // A living chat ends a minute before now, which keeps its span out of the future.
    double son() const { return z.simdi() - 60; }

    // Adds a one-to-one chat and returns it for the caller to adjust. The reference points into
    // `d.sohbetler`, so use it before the next chat is added, which may move the vector.
    Sohbet& birebir(int kisi, double agirlik, double bas, double son) {
        const Kisi& k = d.kisiler[static_cast<size_t>(kisi)];
        Sohbet s = sohbet(Sohbet::Tur::birebir, k.jid(), "", bas, son);
        s.kisi = kisi;
        s.agirlik = agirlik;
        // Someone outside the address book still has a named chat three times in ten; otherwise
        // the name stays empty and is stored as NULL. Because of the short circuit, address book
        // people cost no draw here.
        if (k.rehberde || zar.olasilik(0.3)) s.ad = k.ad;
        s.benBaslarim = zar.aralik(0.3, 0.7);
        s.onunHizi = zar.lognormal(600, 0.8);
        s.benimHizim = zar.lognormal(300, 0.6);
        d.sohbetler.push_back(s);
        return d.sohbetler.back();
    }

    Sohbet& grup(const std::string& ad, double agirlik, double bas, double son, const std::vector<int>& uyeler) {
        Sohbet s = sohbet(Sohbet::Tur::grup, "", ad, bas, son);
        s.agirlik = agirlik;
        // Two forms of group identity, equally likely: a long number, or a phone number followed
        // by a time worked out from the group's start.
        s.jid = zar.olasilik(0.5)
                    ? "120363" + benzersiz("", 12) + "@g.us"
                    : turkTelefonu() + "-" +
                          std::to_string(static_cast<int64_t>(bas) - static_cast<int64_t>(cekirdekFarki)) + "@g.us";
        s.benimPayim = zar.aralik(0.08, 0.2);
        for (int k : uyeler) {
            const Kisi& kisi = d.kisiler[static_cast<size_t>(k)];
            // A member without a phone number has to be listed by the linked identity, one without
            // a linked identity by the phone number. Only a member who has both is left to chance.
            const bool lidIle = !kisi.lid.empty() && (kisi.telefon.empty() || zar.olasilik(0.5));
            s.uyeler.push_back({k, true, lidIle});
        }
        d.sohbetler.push_back(s);
        return d.sohbetler.back();
    }

    // Broadcast lists, status, channels and removed chats: the client keeps
    // them beside the real chats, with messages that never count.
    void digerSohbet(Sohbet::Tur tur, const std::string& jid, const std::string& ad) {
        // The weight stays 0, so `sayilir()` is false for these chats.
        d.sohbetler.push_back(sohbet(tur, jid, ad, once(2), son()));
    }

    // Shuffles a copy of the pool and keeps the first `n`, so nobody is picked twice and the pool
    // stays as it was. A pool smaller than `n` comes back whole, in random order, and an empty one
    // gives an empty list.
    std::vector<int> sec(const std::vector<int>& havuz, size_t n) {
        std::vector<int> v = havuz;
        for (size_t i = 0; i < v.size(); ++i)
            std::swap(v[i],
                      v[static_cast<size_t>(zar.tamsayi(static_cast<int64_t>(i), static_cast<int64_t>(v.size()) - 1))]);
        v.resize(std::min(n, v.size()));
        return v;
    }

private:
    std::set<std::string> kullanilan_;
};

std::vector<int> birlestir(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The people who shape the recap and the browser lists, and everyone else.
struct Kadro {
    // Indexes into `d.kisiler`, not copies. They are 0 until `kadroKur` fills them, and 0 is also
    // a real person, so read them only after that.
    int elif = 0, annem = 0, babam = 0, can = 0, isik = 0, mert = 0, zeynep = 0, burak = 0, selin = 0, deniz = 0,
        jonas = 0, ayse = 0, emre = 0, hakan = 0, oguz = 0, dayim = 0, teyzem = 0, ece = 0, tuna = 0;
    int sevgi = 0, maria = 0, gokhan = 0, numara = 0, mehmetA = 0, mehmetB = 0, cihazli = 0, kimsesiz = 0;
    std::vector<int> tanidik, yabancilar;
};

Kadro kadroKur(Kurucu& k, int64_t mesaj) {
    Kadro p;
    // The address book's people; the order gives them their numbers.
    static constexpr std::pair<int Kadro::*, const char*> rehber[] = {
        {&Kadro::elif, "Elif 💕"},          {&Kadro::annem, "Annem"},         {&Kadro::babam, "Babam"},
        {&Kadro::can, "Can Kardeşim"},     {&Kadro::isik, "Işık Yılmaz"},    {&Kadro::mert, "Mert Demir"},
        {&Kadro::zeynep, "Zeynep Kaya 🌸"}, {&Kadro::burak, "Burak Öztürk"},  {&Kadro::selin, "Selin Aydın"},
        {&Kadro::deniz, "Deniz Arslan"},   {&Kadro::jonas, "Jonas Müller"},  {&Kadro::ayse, "Ayşe Çelik"},
        {&Kadro::emre, "Emre Şahin"},      {&Kadro::hakan, "Hakan Koç"},     {&Kadro::oguz, "Oğuz Yıldız"},
        {&Kadro::dayim, "Dayım Ali"},      {&Kadro::teyzem, "Teyzem Nur 🌷"}, {&Kadro::ece, "Kuzen Ece"},
        {&Kadro::tuna, "Tuna Er"}};
    // Each table row pairs a `Kadro` field with a name, so one loop creates the person and stores
    // the index in the right field. The German number has 13 digits, which keeps it out of the
    // Turkish format in the old address book.
    for (const auto& [uye, ad] : rehber)  // Jonas has a German number
        p.*uye = uye == &Kadro::jonas ? k.rehberKisisi(ad, k.benzersiz("49151", 8)) : k.rehberKisisi(ad);
    // `rehberKisisi` gives a linked identity only seven times in ten, and the second chat of
    // `p.oguz` is built from it. Without this line that chat could end up with a bare "@lid".
    k.d.kisiler[static_cast<size_t>(p.oguz)].lid = k.yeniLid();  // he has a chat under each identity
    p.sevgi = k.ekle(kisi("Kuaför Sevgi", k.turkTelefonu(), ""));
    p.maria = k.ekle(kisi("María García", "", k.yeniLid()));
    // The profile name and the name on messages differ on purpose, so the two sources can be told
    // apart.
    Kisi g = kisi("Gökhan", k.turkTelefonu(), "");
    g.profilAdi = "Gökhan ✌️";
    g.mesajAdi = "Gökhan";
    p.gokhan = k.ekle(g);
    p.numara = k.ekle(kisi("", k.turkTelefonu(), ""));
    // Two strangers who go by the same name in one group.
    Kisi m1 = kisi("Mehmet", "", k.yeniLid()), m2 = kisi("Mehmet", k.turkTelefonu(), "");
    m1.mesajAdi = m2.mesajAdi = "Mehmet";
    p.mehmetA = k.ekle(m1);
    p.mehmetB = k.ekle(m2);
    Kisi c = kisi("", k.turkTelefonu(), "");
    // `uyeJid` turns this into the number, ":12" and the server part, a form that differs from the
    // plain `jid()` of the same person.
    c.cihaz = "12";  // listed with a device part
    p.cihazli = k.ekle(c);
    // Neither a name nor a number, only a linked identity.
    p.kimsesiz = k.ekle(kisi("", "", k.yeniLid()));

    // Everyone else, more of them in a larger store.
    const int dolguSayisi = 40 + static_cast<int>(mesaj / 25000);
    // With 1,000,000 messages this makes 40 + 40 = 80 people, a little over half of them in the
    // address book.
    for (int i = 0; i < dolguSayisi; ++i) {
        if (k.zar.olasilik(0.55)) p.tanidik.push_back(k.rehberKisisi(k.rastgeleAd()));
        else p.yabancilar.push_back(k.yabanci(k.rastgeleAd()));
    }

    return p;
}

void birebirSohbetler(Kurucu& k, const Kadro& p, double ozetBas) {
    const double son = k.son();
    // One-to-one chats; weights are messages per year, relative to each other.
    {
        Sohbet& s = k.birebir(p.elif, 18, k.once(6.5), son);
        // `birebir` has already drawn both reply delays; fixed values replace them, so this chat's
        // place in the ranking does not depend on luck.
        s.onunHizi = 35;  // the fastest replier
        s.benimHizim = 50;
    }
    k.birebir(p.annem, 8, k.once(7), son).benBaslarim = 0.35;
    {
        Sohbet& s = k.birebir(p.babam, 3, k.once(7), son);
        s.onunHizi = 2400;
        s.benBaslarim = 0.65;
    }
    k.birebir(p.can, 6, k.once(7), son);
    k.birebir(p.isik, 5, k.once(3), son).medya = 2.5;
    k.birebir(p.mert, 5, k.once(7), son);
    k.birebir(p.zeynep, 4, k.once(5), son);
    k.birebir(p.burak, 3, son - 880 * gun, son - 200 * gun);  // went quiet
    k.birebir(p.selin, 2.5, k.once(3.5), son - 190 * gun);    // went quiet too
    k.birebir(p.deniz, 3, ozetBas + 20 * gun, son);           // new friends of the recap year
    k.birebir(p.jonas, 2, ozetBas + 60 * gun, son);
    k.birebir(p.ayse, 1.5, ozetBas + 100 * gun, son);
    {
        Sohbet& s = k.birebir(p.emre, 1.5, k.once(4), son);  // I do all the writing
        s.benimEk = 3.5;
        s.onunEk = 0;
        s.benBaslarim = 0.9;
    }
    {
        Sohbet& s = k.birebir(p.sevgi, 0.8, k.once(3), son);  // appointments and offers
        s.benimEk = 0;
        s.onunEk = 3;
        s.benBaslarim = 0.1;
        s.medya = 3;
        s.is = true;
    }
    k.birebir(p.hakan, 2, k.once(7.2), k.once(5));
    k.birebir(p.oguz, 2, k.once(6), k.once(2.5));
    // Begins where the chat above ends. `birebir` would use the phone number again, so the linked
    // identity is put in afterwards.
    k.birebir(p.oguz, 2, k.once(2.5), son).jid = k.d.kisiler[static_cast<size_t>(p.oguz)].lidJid();
    k.birebir(p.maria, 1, k.once(1.5), son).ad = "María";
    k.birebir(p.gokhan, 0.6, k.once(2), son).ad.clear();
    k.birebir(p.numara, 0.3, k.once(1), son).ad.clear();
    k.birebir(p.ece, 0.7, k.once(4), son);
    // About half of the filler acquaintances get a chat, begun 0.3 to 7 years ago. Seven in ten of
    // these last until now, and the others stop at a random moment after their start.
    for (int t : p.tanidik) {
        if (!k.zar.olasilik(0.5)) continue;
        const double bas = k.once(k.zar.aralik(0.3, 7));
        const double bitis = k.zar.olasilik(0.7) ? son : k.zar.aralik(bas, son);
        k.birebir(t, k.zar.aralik(0.1, 1.2), bas, bitis);
    }
}

void gruplar(Kurucu& k, const Kadro& p, double ozetBas, int64_t mesaj) {
    const double son = k.son();
    const auto aile = birlestir({p.annem, p.babam, p.can, p.dayim, p.teyzem, p.ece}, k.sec(p.tanidik, 2));
    k.grup("Aile 👨‍👩‍👧‍👦", 10, k.once(7), son, aile).benimPayim = 0.2;
    {
        Sohbet& g =
            k.grup("Üniversite Kankaları 🎓", 9, k.once(7), son,
                   birlestir({p.mert, p.isik, p.zeynep, p.burak, p.hakan, p.selin, p.tuna}, k.sec(p.tanidik, 3)));
        // Position 4 follows the order of the list above: `mert`, `isik`, `zeynep`, `burak`,
        // `hakan`. Anyone put in front of `hakan` shifts it.
        g.uyeler[4].aktif = false;  // Hakan left
    }
    k.grup("Proje Ekibi", 8, k.once(2.5), son, birlestir(k.sec(p.tanidik, 6), k.sec(p.yabancilar, 5))).is = true;
    // Kept in a variable because the book club below takes the first two, so some strangers share
    // two groups. That indexing needs at least two strangers in the pool.
    const auto sahaYabancilari = k.sec(p.yabancilar, 8);
    k.grup("Halı Saha ⚽", 6, k.once(5), son,
           birlestir({p.mert, p.can, p.cihazli, p.gokhan, p.numara}, sahaYabancilari));
    k.grup("Site Yönetimi 🏢", 2, k.once(3), son, birlestir({p.mehmetA, p.mehmetB, p.kimsesiz}, k.sec(p.yabancilar, 14)))
        .benimPayim = 0;  // I only read
    k.grup("Düğün Hazırlıkları 💍", 3, k.once(3), son - 400 * gun,
           birlestir({p.zeynep, p.elif, p.isik, p.annem}, k.sec(p.tanidik, 4)));  // dead, never left
    // Leaving shows in two places, and three groups cover the combinations: here only the group
    // state says so, in the next only my own member row, and in the one after that both.
    k.grup("Eski İş Arkadaşları", 3, k.once(6), k.once(2), k.sec(birlestir(p.tanidik, p.yabancilar), 9)).durum = 5;
    k.grup("Yoga Kursu", 1, k.once(4.5), k.once(3.5), k.sec(p.yabancilar, 6)).benAktifim = false;
    {
        Sohbet& g = k.grup("Tatil Planı 🏖️", 1, k.once(2), k.once(1.5), {p.mert, p.isik, p.elif, p.tuna});
        g.durum = 5;
        g.benAktifim = false;
    }
    k.grup("", 0.5, k.once(1), son, k.sec(p.tanidik, 3));  // the client lost its subject
    {
        Sohbet& g = k.grup("Doğum Günü Sürprizi 🎂", 8, ozetBas + 150 * gun, son,
                           {p.elif, p.mert, p.isik, p.zeynep, p.deniz, p.ayse, p.jonas});
        // Fifty days after the group begins, moved back to the start of that day, so the busy day
        // lies well inside the group's life.
        g.yogunGun = k.z.gunBasi(ozetBas + 200 * gun);
        g.benimPayim = 0.3;
    }
    k.grup("Kitap Kulübü 📚", 2, k.once(1.5), son,
           birlestir({p.tuna, p.isik}, birlestir(k.sec(p.tanidik, 4), {sahaYabancilari[0], sahaYabancilari[1]})));
    k.grup("Yeni Grup", 0, son - 3 * gun, son, {p.deniz, p.jonas});  // created, nobody wrote yet
    // One more group for each full 250,000 messages, none below that. The names are used in turn
    // and start over when the list runs out.
    for (int i = 0; i < static_cast<int>(mesaj / 250000); ++i) {
        const double bas = k.once(k.zar.aralik(1, 6));
        k.grup(adlar::grupAdlari[static_cast<size_t>(i) % adlar::grupAdlari.size()], k.zar.aralik(1, 4), bas, son,
               birlestir(k.sec(p.tanidik, 5), k.sec(p.yabancilar, 5)));
    }
}

void digerSohbetler(Kurucu& k, const Kadro& p) {
    const double son = k.son();
    // What the client keeps besides.
    {
        // Built on `p.numara` only because `birebir` needs a partner. The identity and name are
        // replaced below, while `kisi` still holds that index, so `kendim` is what tells this chat
        // apart.
        Sohbet& s = k.birebir(p.numara, 0, k.once(3), son);
        s.jid = k.d.benimJid();  // notes to myself
        s.kendim = true;
        s.ad = "Ben";
    }
    k.birebir(p.kimsesiz, 0, k.once(2), son).kaldirildi = true;
    k.digerSohbet(Sohbet::Tur::durum, "status@broadcast", "");
    k.digerSohbet(Sohbet::Tur::yayin, std::to_string(static_cast<int64_t>(k.once(2))) + "@broadcast", "Duyuru listesi");
    k.digerSohbet(Sohbet::Tur::kanal, "120363" + k.benzersiz("", 12) + "@newsletter", "Haber Kanalı");
}

}  // namespace

// People come first, since chats and groups hold their indexes. Sorting waits until every chat
// exists, and chats with the same start keep the order they were added in. Nothing refers to a
// chat by position, so the sort breaks no link.
Dunya dunyaKur(Zar& zar, const Zaman& zaman, int64_t mesaj) {
    Kurucu k(zar, zaman);
    Dunya& d = k.d;
    d.benimTelefon = k.turkTelefonu();
    d.benimLid = k.yeniLid();
    const double son = k.son();
    const double ozetBas = zaman.ozetYiliBasi();
    const Kadro p = kadroKur(k, mesaj);
    birebirSohbetler(k, p, ozetBas);
    gruplar(k, p, ozetBas, mesaj);
    digerSohbetler(k, p);

    // The client numbers its chats in the order they began.
    std::stable_sort(d.sohbetler.begin(), d.sohbetler.end(),
                     [](const Sohbet& a, const Sohbet& b) { return a.bas < b.bas; });

    // New Year's Eve of every year is busier than other days.
    for (double t = zaman.gunBasi(k.once(8)); t < son; t += gun) {
        // A day and a half after the start of a day is noon of the next one, so an hour's clock
        // change cannot land on the wrong date. From 31 December 00:00 it reaches 1 January 12:00,
        // whose day start is New Year, and 31 December is added.
        const double ertesi = zaman.gunBasi(t + 1.5 * gun);
        if (zaman.yilBasiMi(ertesi)) d.ozelGunler.push_back(t);
    }
    // `d` refers to a member of the local builder, so the caller gets a copy.
    return d;
}

}  // namespace uret
