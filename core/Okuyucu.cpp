// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Okuyucu.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <new>

#include "core/okuma/Acma.h"
#include "core/okuma/Android.h"
#include "core/okuma/Ayarlar.h"
#include "core/okuma/Derleme.h"
#include "core/disari/DisaAktarim.h"
#include "core/okuma/Dosya.h"
#include "core/okuma/EskiRehber.h"
#include "core/okuma/IstemciSaati.h"
#include "core/okuma/Kimlik.h"
#include "core/okuma/Kirpma.h"
#include "core/okuma/OzelKopya.h"
#include "core/Paralel.h"
#include "core/okuma/ParalelTarama.h"
#include "core/okuma/Sema.h"
#include "core/YerTutucu.h"

namespace orlivo::whatsAppOkuyucu {

namespace {

using kimlik::Calisma;
using Satir = SaltOkunurDB::Satir;

// ContactsV2.sqlite, or the Contacts.sqlite of old clients into `eski`.
void rehberiOku(const Kaynak::Dosya& depo, Calisma& c, EskiRehber& eski, OkumaOzeti& ozet) {
    if (depo.yol.empty() || !dosya::var(depo.yol)) return;
    try {
        SaltOkunurDB db = ac(depo, ozet);
        if (EskiRehber::eskiMi(db)) eski = EskiRehber::oku(db);
        if (!db.tabloVarMi("ZWAADDRESSBOOKCONTACT")) return;
        db.gercekTablolar({"ZWAADDRESSBOOKCONTACT"});
        // ZLID came with linked identities; older address books lack it.
        const std::string lid = db.sutunVarMi("ZWAADDRESSBOOKCONTACT", "ZLID") ? "ZLID" : "NULL";
        db.satirlar("SELECT ZWHATSAPPID, " + lid +
                        ", ZFULLNAME FROM ZWAADDRESSBOOKCONTACT "
                        "WHERE ZWHATSAPPID IS NOT NULL AND ZWHATSAPPID <> ''",
                    [&](const Satir& s) {
                        const auto w = s.metin(0);
                        if (!w) return;
                        c.kanonik[*w] = *w;
                        if (const auto l = s.metin(1); l && !l->empty()) c.kanonik[*l] = *w;
                        if (std::string ad = kirpilmis(s, 2);
                            !ad.empty() && c.rehberAdi.try_emplace(*w, std::move(ad)).second)
                            ++ozet.rehberKisi;
                    });
    } catch (const OkumaHatasi&) {
        c.kanonik.clear();
        c.rehberAdi.clear();
        eski = {};
        ozet.rehberOkunamadi = true;
    }
}

void ayarlariOku(const std::string& yol, Calisma& c, OkumaOzeti& ozet) {
    c.kendiAyardan = ayarlar::dosyadanKimlikler(yol);
    ozet.kendiKimlikAyardan = static_cast<int64_t>(c.kendiAyardan.size());
    for (const auto& k : c.kendiAyardan) c.kendiKanonik.insert(c.kanonikBicim(k));
}

void profilAdlariniOku(const SaltOkunurDB& db, const sema::SohbetSemasi& sema, Calisma& c) {
    if (!sema.profilAdlari) return;
    db.satirlar("SELECT ZJID, ZPUSHNAME FROM ZWAPROFILEPUSHNAME", [&](const Satir& s) {
        const auto jid = s.metin(0);
        if (!jid || s.bosMu(1)) return;
        if (std::string ad = kirpilmis(s, 1); !ad.empty()) c.profilAdi[*jid] = std::move(ad);
    });
}

void grupDurumlariniOku(const SaltOkunurDB& db, const sema::SohbetSemasi& sema, Calisma& c) {
    if (!sema.grupDurumlari) return;
    db.satirlar("SELECT Z_PK, ZSTATE FROM ZWAGROUPINFO",
                [&](const Satir& s) { c.grupDurumu.koy(s.tamsayi(0), s.tamsayi(1)); });
}

void sohbetleriOku(const SaltOkunurDB& db, const sema::SohbetSemasi& sema, Calisma& c, kimlik::KisiDefteri& kisiler,
                   std::vector<Sohbet>& sohbetler, OkumaOzeti& ozet) {
    // Without a session type the identity's server tells a group from a
    // one-to-one chat; broadcast and status identities end in neither.
    const std::string tur = sema.oturumTuru ? "ZSESSIONTYPE" : "NULL";
    db.satirlar("SELECT Z_PK, " + tur + ", ZCONTACTJID, " + sema.ortakAdi + ", " + sema.grupBilgisi +
                    "\nFROM ZWACHATSESSION\nWHERE " + (sema.oturumTuru ? "ZSESSIONTYPE IN (0, 1) AND " : "") +
                    "coalesce(" + sema.kaldirildi + ", 0) = 0",
                [&](const Satir& s) {
                    const auto j = s.metin(2);
                    if (!j) return;
                    const bool grup = sema.oturumTuru ? s.tamsayi(1) == 1 : j->ends_with(kimlik::grupEki);
                    if (grup ? !j->ends_with(kimlik::grupEki)
                             : !(j->ends_with(kimlik::telefonEki) || j->ends_with(kimlik::lidEki)))
                        return;
                    if (!grup && kimlik::kendiSohbetimMi(c, *j)) {
                        ++ozet.kendiSohbetimAtlandi;
                        return;
                    }
                    const auto no = static_cast<int32_t>(sohbetler.size());
                    c.sohbetNo.koy(s.tamsayi(0), no);
                    std::string ad = kirpilmis(s, 3);
                    std::optional<int64_t> durum;
                    if (grup) {
                        if (ad.empty()) ad = yerTutucu::adsizGrup;
                        if (!s.bosMu(4)) {
                            const int64_t* d = c.grupDurumu.bul(s.tamsayi(4));
                            durum = d ? *d : 0;
                        }
                        sohbetler.push_back(Sohbet{no, true, std::move(ad), std::nullopt, false, {}});
                    } else {
                        if (!ad.empty()) c.ortakAdi[*j] = std::move(ad);
                        sohbetler.push_back(Sohbet{no, false, {}, kisiler.kisi(*j), false, {}});
                    }
                    c.sohbetGrupDurumu.push_back(durum);
                });
}

void uyeleriOku(const SaltOkunurDB& db, const sema::SohbetSemasi& sema, Calisma& c,
                const std::vector<Sohbet>& sohbetler) {
    if (!sema.uyeler) return;
    db.satirlar("SELECT Z_PK, ZCHATSESSION, ZMEMBERJID, " + sema.uyeAktif + ", " + sema.uyeAdi + " FROM ZWAGROUPMEMBER",
                [&](const Satir& s) {
                    const auto m = s.metin(2);
                    if (!m) return;
                    const uint32_t uye = c.uyeKimligiNo(*m);
                    c.uyeKaydi.koy(s.tamsayi(0), uye);
                    if (std::string ilkAd = kirpilmis(s, 4); !ilkAd.empty()) c.uyeAdi[*m] = std::move(ilkAd);
                    const int32_t* sohbet = c.sohbetNo.bul(s.tamsayi(1));
                    if (sohbet && sohbetler[*sohbet].grup) c.uyelikler.push_back({*sohbet, uye, s.tamsayi(3) == 1});
                });
}

// The push name on each member record's latest message, gathered during the
// message scan: a GROUP BY query of its own would read the whole table again.
// The choice is that of SQLite's max(ZMESSAGEDATE) with a bare ZPUSHNAME:
// numbers rank below text and blobs, NULL dates only count while no dated row
// has been met, and among equal dates the first row wins. The ranges of the
// scan come in row order, so a range's number places its rows among those of
// other ranges: one gathering per thread, joined afterwards, picks the same.
class SonPushAdlari {
public:
    // A row of range `aralik`; the rows of one range come in order.
    void gor(sqlite3_value* tarihDegeri, sqlite3_value* uyeDegeri, sqlite3_value* adDegeri, size_t aralik) {
        const int adTuru = sqlite3_value_type(adDegeri);
        if (adTuru == SQLITE_NULL || sqlite3_value_type(uyeDegeri) == SQLITE_NULL) return;
        const auto* ad = reinterpret_cast<const char*>(sqlite3_value_text(adDegeri));
        const int uzunluk = sqlite3_value_bytes(adDegeri);
        if (!ad || (adTuru == SQLITE_TEXT && uzunluk == 0)) return;
        const int tarihTuru = sqlite3_value_type(tarihDegeri);
        const int8_t sira = tarihTuru == SQLITE_NULL   ? 0
                            : tarihTuru == SQLITE_TEXT ? 2
                            : tarihTuru == SQLITE_BLOB ? 3
                                                       : 1;
        const double tarih = sira == 1 ? sqlite3_value_double(tarihDegeri) : 0;
        const int64_t kayit = sqlite3_value_int64(uyeDegeri);
        Aday* a = adaylar_.bul(kayit);
        if (!a) {
            adaylar_.koy(kayit, Aday{});
            a = adaylar_.bul(kayit);
        } else if (!oneGecer(sira, tarih, aralik, *a)) {
            return;
        }
        a->sira = sira;
        a->tarih = tarih;
        a->aralik = aralik;
        // Reuses the string's buffer: no allocation once a member's name fits.
        a->ad.assign(ad, static_cast<size_t>(uzunluk));
    }

    // Joins what another thread gathered from other ranges.
    void ekle(const SonPushAdlari& diger) {
        diger.adaylar_.herBiri([&](int64_t kayit, const Aday& y) {
            Aday* a = adaylar_.bul(kayit);
            if (!a) adaylar_.koy(kayit, y);
            else if (oneGecer(y.sira, y.tarih, y.aralik, *a)) *a = y;
        });
    }

    // Message names, in member record order as the GROUP BY gives them.
    void uygula(Calisma& c) const {
        std::vector<std::pair<int64_t, const std::string*>> sirali;
        adaylar_.herBiri([&](int64_t kayit, const Aday& a) { sirali.push_back({kayit, &a.ad}); });
        std::sort(sirali.begin(), sirali.end());
        for (const auto& [kayit, ad] : sirali) {
            const uint32_t* uye = c.uyeKaydi.bul(kayit);
            if (!uye) continue;
            if (std::string temiz = kirp(gecerliUtf8(*ad)); !temiz.empty())
                c.mesajAdi[c.uyeKimlikleri[*uye]] = std::move(temiz);
        }
    }

private:
    struct Aday {
        double tarih = 0;
        int8_t sira = 0;  // 0 NULL date, 1 number, 2 text, 3 blob
        size_t aralik = 0;
        std::string ad;
    };
    // Whether a row of range `aralik` with this date replaces the choice `a`. A
    // row of the same range comes later than the one chosen.
    static bool oneGecer(int8_t sira, double tarih, size_t aralik, const Aday& a) {
        if (sira != a.sira) return sira > a.sira;
        if (sira == 0) return aralik >= a.aralik;  // the last row
        if (sira == 1 && tarih != a.tarih) return tarih > a.tarih;
        return aralik < a.aralik;  // the first row
    }
    PkHarita<Aday> adaylar_;
};

// The rules of one message row. Reads the maps of the read only, so ranges run
// on several threads at once.
class MesajKurallari {
public:
    MesajKurallari(const Calisma& c, const std::vector<Sohbet>& sohbetler, double simdi) : c_(c), simdi_(simdi) {
        ortak_.reserve(sohbetler.size());
        for (const Sohbet& s : sohbetler) ortak_.push_back(s.kisi ? static_cast<int32_t>(*s.kisi) : -1);
    }

    // The hot loop's body: read straight from the statement without allocating.
    void satir(sqlite3_stmt* st, size_t aralik, MesajParcasi& p, SonPushAdlari& sonAdlar) const {
        // Each column is fetched once; its value is then read without further API checks.
        sqlite3_value* tarih = sqlite3_column_value(st, 3);
        sqlite3_value* uye = sqlite3_column_value(st, 4);
        sonAdlar.gor(tarih, uye, sqlite3_column_value(st, 5), aralik);
        const int64_t tip = sqlite3_column_int64(st, 2);
        const auto tur = mesajTuru::whatsapp(tip);
        if (!tur) {
            ++p.sayilmayanTip[tip];
            return;
        }
        const int32_t* sohbet = c_.sohbetNo.bul(sqlite3_column_int64(st, 0));
        if (!sohbet || sqlite3_value_type(tarih) == SQLITE_NULL) return;
        const bool benden = sqlite3_column_int64(st, 1) == 1;
        const bool uyeVar = sqlite3_value_type(uye) != SQLITE_NULL;
        const int64_t uyeKaydi = uyeVar ? sqlite3_value_int64(uye) : 0;
        if (benden && uyeVar && !p.kendiGorulen.bul(uyeKaydi)) {
            p.kendiGorulen.koy(uyeKaydi, 1);
            p.kendiUyeKayitlari.push_back(uyeKaydi);
        }
        const double an = sqlite3_value_double(tarih) + unixIle2001Farki;
        if (!(an >= enErkenTarih && an <= simdi_ + gelecekPayi)) {
            ++p.tarihiGecersiz;
            return;
        }
        // From me, else the partner; a group sender waits for the own identities.
        int32_t gonderen = benden ? Mesaj::ben : ortak_[*sohbet];
        if (!benden && gonderen < 0) {
            const uint32_t* kimlikNo = uyeVar ? c_.uyeKaydi.bul(uyeKaydi) : nullptr;
            if (kimlikNo) {
                gonderen = kimlik::bekleyenGonderen;
                p.bekleyenler.push_back(static_cast<int32_t>(*kimlikNo));
            } else {
                gonderen = Mesaj::bilinmiyor;
                ++p.gondereniBilinmeyen;
            }
        }
        p.mesajlar.push_back(Mesaj{*sohbet, gonderen, an, *tur});
    }

private:
    const Calisma& c_;
    std::vector<int32_t> ortak_;  // chat index -> partner, or -1 for a group
    double simdi_;
};

// The message table in key ranges on the connections of `tarama`; what is
// counted per range is joined here in row order.
std::vector<MesajParcasi> mesajlariOku(ParalelTarama& tarama, const sema::SohbetSemasi& sema, Calisma& c,
                                       const std::vector<Sohbet>& sohbetler, double simdi, OkumaOzeti& ozet) {
    const MesajKurallari kurallar(c, sohbetler, simdi);
    std::vector<MesajParcasi> parcalar;
    const auto hazirla = [&](const std::vector<ParalelTarama::Aralik>& araliklar) {
        parcalariAyir(parcalar, araliklar);
    };
    std::vector<SonPushAdlari> sonAdlar(tarama.baglantiSayisi());  // per thread
    tarama.tara(sema.mesajSutunlari(), hazirla, [&](size_t i, size_t iplik, const Satir& s) {
        kurallar.satir(s.ham(), i, parcalar[i], sonAdlar[iplik]);
    });
    for (size_t t = 1; t < sonAdlar.size(); ++t) sonAdlar[0].ekle(sonAdlar[t]);
    sonAdlar[0].uygula(c);
    parcalariSay(parcalar, c, ozet);
    return parcalar;
}

double suAn() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::string varsayilanKlasor() {
    const char* ev = std::getenv("HOME");
    return (std::filesystem::path(ev ? ev : "") / "Library/Group Containers/group.net.whatsapp.WhatsApp.shared")
        .string();
}

std::string ornekKlasoru(const std::string& programYolu) {
    namespace fs = std::filesystem;
    std::error_code hata;
    const fs::path program = fs::canonical(fs::path(programYolu), hata);
    if (!hata) {
        const fs::path yanindaki = program.parent_path().parent_path() / "share" / "orlivo" / "ornek-veri";
        if (fs::is_directory(yanindaki, hata)) return yanindaki.string();
    }
    return std::string(ORLIVO_KAYNAK_DIZINI) + "/ornek-veri";
}

namespace {

// One read of the source; `ozet` holds what it found, also when it throws.
std::pair<Veri, OkumaOzeti> birKezOku(const Kaynak& kaynak, const std::function<void(const std::string&)>& ilerleme,
                                      std::optional<double> simdi, OkumaOzeti& ozet) {
    const auto bildir = [&](const char* metin) {
        if (ilerleme) ilerleme(metin);
    };
    if (kaynak.tur == Kaynak::Tur::android) return {android::oku(kaynak, bildir, simdi ? *simdi : suAn(), ozet), ozet};
    Calisma c;
    EskiRehber eskiRehber;

    bildir("Rehber okunuyor");
    rehberiOku(kaynak.rehber, c, eskiRehber, ozet);
    ayarlariOku(kaynak.ayarlar, c, ozet);

    SaltOkunurDB db = ac(kaynak.sohbet, ozet);
    // Before the scan, which counts the message table's rows: a view in its place could run forever.
    const sema::SohbetSemasi sema = sema::sohbetSemasi(db, ozet);
    kimlik::KisiDefteri kisiler(c);
    std::vector<Sohbet> sohbetler;
    std::vector<MesajParcasi> parcalar;
    {
        // Every table is read in the one snapshot the scan starts; it ends with the scan.
        ParalelTarama tarama(db, "ZWAMESSAGE", paralel::iplikSayisi());
        bildir("Kişiler okunuyor");
        profilAdlariniOku(db, sema, c);
        grupDurumlariniOku(db, sema, c);
        bildir("Sohbetler okunuyor");
        sohbetleriOku(db, sema, c, kisiler, sohbetler, ozet);
        bildir("Grup üyeleri okunuyor");
        uyeleriOku(db, sema, c, sohbetler);
        bildir("Mesajlar okunuyor");
        parcalar = mesajlariOku(tarama, sema, c, sohbetler, simdi ? *simdi : suAn(), ozet);
    }
    db.kapat();

    bildir("Hesaplanıyor");
    Veri veri = derle(c, kisiler, std::move(sohbetler), std::move(parcalar), ozet,
                      [&] { eskiRehber.adlariEkle(kisiler, c, ozet); });
    return {std::move(veri), ozet};
}

// Rounds of a read whose immutable store changed under it before the client
// counts as busy.
constexpr int enFazlaDeneme = 10;

}  // namespace

std::pair<Veri, OkumaOzeti> oku(const std::string& klasor, const std::function<void(const std::string&)>& ilerleme,
                                std::optional<double> simdi) {
    return oku(kaynakBul(klasor), ilerleme, simdi);
}

std::pair<Veri, OkumaOzeti> oku(const Kaynak& kaynak, const std::function<void(const std::string&)>& ilerleme,
                                std::optional<double> simdi) {
    if (kaynak.tur == Kaynak::Tur::disaAktarim) return disari::oku(kaynak, ilerleme, simdi ? *simdi : suAn());
    ozelKopya::eskileriTemizle();
    // An immutable read trusts the store not to change. When the client
    // started, committed or checkpointed meanwhile, its result, or the
    // "damaged" error of a torn state, is dropped and the source read again,
    // mostly from an image of the -wal the client now has.
    const Kaynak::Dosya depolar[] = {kaynak.sohbet, kaynak.rehber};
    for (int deneme = 1;; ++deneme) {
        const DepoIzi once[] = {depoIzi(depolar[0]), depoIzi(depolar[1])};
        const auto degisti = [&] { return depoIzi(depolar[0]) != once[0] || depoIzi(depolar[1]) != once[1]; };
        OkumaOzeti ozet;
        try {
            auto sonuc = birKezOku(kaynak, ilerleme, simdi, ozet);
            if (!ozet.degismezAcildi || !degisti()) return sonuc;
        } catch (const OkumaHatasi&) {
            if (!ozet.degismezAcildi || !degisti()) throw;
        } catch (const std::bad_alloc&) {
            throw OkumaHatasi::kaynakYetersiz(SQLITE_NOMEM);
        }
        if (deneme == enFazlaDeneme) throw OkumaHatasi::mesgul();
    }
}

}  // namespace orlivo::whatsAppOkuyucu
