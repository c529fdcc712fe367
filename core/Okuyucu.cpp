#include "Okuyucu.h"

#include <sqlite3.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "Acma.h"
#include "Ayarlar.h"
#include "Kimlik.h"
#include "OzelKopya.h"
#include "Takvim.h"

namespace orlivo::WhatsAppOkuyucu {

namespace {

using kimlik::Calisma;
using Satir = SaltOkunurDB::Satir;

constexpr double unixIle2001Farki = 978307200;  // seconds from 1970-01-01 to 2001-01-01 UTC
constexpr double enErkenTarih = 1230768000;     // 2009-01-01 00:00:00 UTC
constexpr double gelecekPayi = 86400;           // clocks of other devices run ahead

bool bosluk(UChar32 c) { return c == '\t' || u_charType(c) == U_SPACE_SEPARATOR; }

// Without leading and trailing spaces and tabs; line breaks stay.
std::string kirp(const std::string& s) {
    const auto* p = reinterpret_cast<const uint8_t*>(s.data());
    int32_t bas = 0, son = static_cast<int32_t>(s.size());
    while (bas < son) {
        int32_t i = bas;
        UChar32 c;
        U8_NEXT(p, i, son, c);
        if (!bosluk(c)) break;
        bas = i;
    }
    while (son > bas) {
        int32_t i = son;
        UChar32 c;
        U8_PREV(p, bas, i, c);
        if (!bosluk(c)) break;
        son = i;
    }
    return s.substr(bas, son - bas);
}

// The column trimmed; empty when NULL.
std::string kirpilmis(const Satir& s, int sutun) {
    const auto m = s.metin(sutun);
    return m ? kirp(*m) : std::string();
}

void rehberiOku(const Kaynak::Dosya& dosya, Calisma& c, OkumaOzeti& ozet) {
    std::error_code ec;
    if (dosya.yol.empty() || !std::filesystem::exists(dosya.yol, ec)) return;
    try {
        SaltOkunurDB db = ac(dosya, ozet);
        if (!db.tabloVarMi("ZWAADDRESSBOOKCONTACT")) return;
        // ZLID came with linked identities; older address books lack it.
        const std::string lid = db.sutunVarMi("ZWAADDRESSBOOKCONTACT", "ZLID") ? "ZLID" : "NULL";
        db.satirlar("SELECT ZWHATSAPPID, " + lid + ", ZFULLNAME FROM ZWAADDRESSBOOKCONTACT "
                    "WHERE ZWHATSAPPID IS NOT NULL AND ZWHATSAPPID <> ''",
                    [&](const Satir& s) {
                        const auto w = s.metin(0);
                        if (!w) return;
                        c.kanonik[*w] = *w;
                        if (const auto l = s.metin(1); l && !l->empty()) c.kanonik[*l] = *w;
                        if (std::string ad = kirpilmis(s, 2); !ad.empty() && c.rehberAdi.try_emplace(*w, std::move(ad)).second)
                            ++ozet.rehberKisi;
                    });
    } catch (const OkumaHatasi&) {
        c.kanonik.clear();
        c.rehberAdi.clear();
        ozet.rehberOkunamadi = true;
    }
}

void ayarlariOku(const std::string& yol, Calisma& c, OkumaOzeti& ozet) {
    c.kendiAyardan = ayarlar::dosyadanKimlikler(yol);
    ozet.kendiKimlikAyardan = static_cast<int64_t>(c.kendiAyardan.size());
    for (const auto& k : c.kendiAyardan) c.kendiKanonik.insert(c.kanonikBicim(k));
}

void profilAdlariniOku(const SaltOkunurDB& db, Calisma& c) {
    if (!db.tabloVarMi("ZWAPROFILEPUSHNAME")) return;
    db.satirlar("SELECT ZJID, ZPUSHNAME FROM ZWAPROFILEPUSHNAME", [&](const Satir& s) {
        const auto jid = s.metin(0);
        if (!jid || s.bosMu(1)) return;
        if (std::string ad = kirpilmis(s, 1); !ad.empty()) c.profilAdi[*jid] = std::move(ad);
    });
}

void grupDurumlariniOku(const SaltOkunurDB& db, Calisma& c) {
    db.satirlar("SELECT Z_PK, ZSTATE FROM ZWAGROUPINFO",
                [&](const Satir& s) { c.grupDurumu.koy(s.tamsayi(0), s.tamsayi(1)); });
}

void sohbetleriOku(const SaltOkunurDB& db, Calisma& c, kimlik::KisiDefteri& kisiler,
                   std::vector<Sohbet>& sohbetler, OkumaOzeti& ozet) {
    db.satirlar("SELECT Z_PK, ZSESSIONTYPE, ZCONTACTJID, ZPARTNERNAME, ZGROUPINFO\n"
                "FROM ZWACHATSESSION\n"
                "WHERE ZSESSIONTYPE IN (0, 1) AND coalesce(ZREMOVED, 0) = 0",
                [&](const Satir& s) {
                    const auto j = s.metin(2);
                    if (!j) return;
                    const bool grup = s.tamsayi(1) == 1;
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
                        if (ad.empty()) ad = "Adsız grup";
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

void uyeleriOku(const SaltOkunurDB& db, Calisma& c, const std::vector<Sohbet>& sohbetler) {
    const std::string ad = db.sutunVarMi("ZWAGROUPMEMBER", "ZFIRSTNAME") ? "ZFIRSTNAME" : "NULL";
    db.satirlar("SELECT Z_PK, ZCHATSESSION, ZMEMBERJID, ZISACTIVE, " + ad + " FROM ZWAGROUPMEMBER",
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
// has been met, and among equal dates the first row wins.
class SonPushAdlari {
public:
    void gor(sqlite3_value* tarihDegeri, sqlite3_value* uyeDegeri, sqlite3_value* adDegeri) {
        const int adTuru = sqlite3_value_type(adDegeri);
        if (adTuru == SQLITE_NULL || sqlite3_value_type(uyeDegeri) == SQLITE_NULL) return;
        const auto* ad = reinterpret_cast<const char*>(sqlite3_value_text(adDegeri));
        const int uzunluk = sqlite3_value_bytes(adDegeri);
        if (!ad || (adTuru == SQLITE_TEXT && uzunluk == 0)) return;
        const int tarihTuru = sqlite3_value_type(tarihDegeri);
        const int8_t sira = tarihTuru == SQLITE_NULL ? 0 : tarihTuru == SQLITE_TEXT ? 2 : tarihTuru == SQLITE_BLOB ? 3 : 1;
        const double tarih = sira == 1 ? sqlite3_value_double(tarihDegeri) : 0;
        const int64_t kayit = sqlite3_value_int64(uyeDegeri);
        Aday* a = adaylar_.bul(kayit);
        if (!a) {
            adaylar_.koy(kayit, Aday{});
            a = adaylar_.bul(kayit);
        } else if (!(sira > a->sira || (sira == 0 && a->sira == 0) || (sira == 1 && a->sira == 1 && tarih > a->tarih))) {
            return;
        }
        a->sira = sira;
        a->tarih = tarih;
        // Reuses the string's buffer: no allocation once a member's name fits.
        a->ad.assign(ad, static_cast<size_t>(uzunluk));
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
        std::string ad;
    };
    PkHarita<Aday> adaylar_;
};

// The hot loop: one row per message of the store, read straight from the
// statement without allocating.
void mesajlariOku(const SaltOkunurDB& db, Calisma& c, const std::vector<Sohbet>& sohbetler, double simdi,
                  OkumaOzeti& ozet) {
    std::vector<int32_t> ortak;  // chat index -> partner, or -1 for a group
    ortak.reserve(sohbetler.size());
    for (const Sohbet& s : sohbetler) ortak.push_back(s.kisi ? static_cast<int32_t>(*s.kisi) : -1);
    // Without the ZPUSHNAME column there are no message names.
    const std::string pushAdi = db.sutunVarMi("ZWAMESSAGE", "ZPUSHNAME") ? "ZPUSHNAME" : "NULL";
    SonPushAdlari sonAdlar;
    db.satirlar(mesajSorgusu(pushAdi), [&](const Satir& s) {
        sqlite3_stmt* st = s.ham();
        // Each column is fetched once; its value is then read without further API checks.
        sqlite3_value* tarih = sqlite3_column_value(st, 3);
        sqlite3_value* uye = sqlite3_column_value(st, 4);
        sonAdlar.gor(tarih, uye, sqlite3_column_value(st, 5));
        const int64_t tip = sqlite3_column_int64(st, 2);
        const auto tur = mesajTuru::whatsapp(tip);
        if (!tur) {
            ++ozet.sayilmayanTip[tip];
            return;
        }
        const int32_t* sohbet = c.sohbetNo.bul(sqlite3_column_int64(st, 0));
        if (!sohbet || sqlite3_value_type(tarih) == SQLITE_NULL) return;
        const bool benden = sqlite3_column_int64(st, 1) == 1;
        const bool uyeVar = sqlite3_value_type(uye) != SQLITE_NULL;
        const int64_t uyeKaydi = uyeVar ? sqlite3_value_int64(uye) : 0;
        if (benden && uyeVar) c.kendiUyeKayitlari.koy(uyeKaydi, 1);
        const double an = sqlite3_value_double(tarih) + unixIle2001Farki;
        if (!(an >= enErkenTarih && an <= simdi + gelecekPayi)) {
            ++ozet.tarihiGecersiz;
            return;
        }
        // From me, else the partner; a group sender waits for the own identities.
        int32_t gonderen = benden ? Mesaj::ben : ortak[*sohbet];
        if (!benden && gonderen < 0) {
            const uint32_t* kimlikNo = uyeVar ? c.uyeKaydi.bul(uyeKaydi) : nullptr;
            if (kimlikNo) {
                gonderen = kimlik::bekleyenGonderen;
                c.bekleyenUyeler.push_back(*kimlikNo);
            } else {
                gonderen = Mesaj::bilinmiyor;
                ++ozet.grupMesajiGondereniBilinmeyen;
            }
        }
        c.mesajlar.push_back(Mesaj{*sohbet, gonderen, an, *tur});
    });
    sonAdlar.uygula(c);
}

// Group senders, and the messages per calendar year. Consecutive rows mostly
// fall in one local hour, so the calendar is asked about once per hour.
void gonderenleriVeYillariBul(Calisma& c, kimlik::KisiDefteri& kisiler, OkumaOzeti& ozet) {
    const Takvim takvim = Takvim::kullanici();
    kimlik::GonderenCozucu cozucu(c, kisiler);
    size_t bekleyen = 0;
    Takvim::SaatDilimi dilim;
    int64_t* yilSayaci = nullptr;
    for (Mesaj& m : c.mesajlar) {
        if (m.gonderen == kimlik::bekleyenGonderen) m.gonderen = cozucu.gonderen(c.bekleyenUyeler[bekleyen++]);
        if (!yilSayaci || !dilim.icinde(m.tarih)) {
            dilim = takvim.saatDilimi(m.tarih);
            yilSayaci = &ozet.yillar[dilim.parcalar.yil];
        }
        ++*yilSayaci;
    }
}

// Ends the read transaction; there is nothing to undo, so a failure is moot.
void bitir(const SaltOkunurDB& db) {
    try {
        db.calistir("COMMIT");
    } catch (const OkumaHatasi&) {
    }
}

double suAn() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::string mesajSorgusu(const std::string& pushAdi) {
    return "SELECT ZCHATSESSION, ZISFROMME, ZMESSAGETYPE, ZMESSAGEDATE, ZGROUPMEMBER, " + pushAdi + "\nFROM ZWAMESSAGE";
}

std::string varsayilanKlasor() {
    const char* ev = std::getenv("HOME");
    return (std::filesystem::path(ev ? ev : "") / "Library/Group Containers/group.net.whatsapp.WhatsApp.shared").string();
}

namespace {

// One read of the source; `ozet` holds what it found, also when it throws.
std::pair<Veri, OkumaOzeti> birKezOku(const Kaynak& kaynak,
                                      const std::function<void(const std::string&)>& ilerleme,
                                      std::optional<double> simdi, OkumaOzeti& ozet) {
    const auto bildir = [&](const char* metin) {
        if (ilerleme) ilerleme(metin);
    };
    Calisma c;

    bildir("Rehber okunuyor");
    rehberiOku(kaynak.rehber, c, ozet);
    ayarlariOku(kaynak.ayarlar, c, ozet);

    SaltOkunurDB db = ac(kaynak.sohbet, ozet);
    db.calistir("BEGIN");
    kimlik::KisiDefteri kisiler(c);
    std::vector<Sohbet> sohbetler;
    try {
        db.gercekTablolar({"ZWAGROUPINFO", "ZWACHATSESSION", "ZWAGROUPMEMBER", "ZWAMESSAGE"});
        bildir("Kişiler okunuyor");
        profilAdlariniOku(db, c);
        grupDurumlariniOku(db, c);
        bildir("Sohbetler okunuyor");
        sohbetleriOku(db, c, kisiler, sohbetler, ozet);
        bildir("Grup üyeleri okunuyor");
        uyeleriOku(db, c, sohbetler);
        bildir("Mesajlar okunuyor");
        mesajlariOku(db, c, sohbetler, simdi ? *simdi : suAn(), ozet);
    } catch (...) {
        bitir(db);
        throw;
    }

    kimlik::kendiKimlikleriTamamla(c, sohbetler, ozet);
    kimlik::gruplariBelirle(c, kisiler, sohbetler, ozet);

    gonderenleriVeYillariBul(c, kisiler, ozet);

    std::vector<Kisi> kisiListesi = kimlik::adlandir(c, kisiler, sohbetler, ozet);
    ozet.kisi = static_cast<int64_t>(kisiListesi.size());
    for (const Sohbet& s : sohbetler) ++(s.grup ? ozet.grup : ozet.birebir);
    ozet.mesaj = static_cast<int64_t>(c.mesajlar.size());

    bildir("Hesaplanıyor");
    Veri veri(std::move(kisiListesi), std::move(sohbetler), std::move(c.mesajlar));
    bitir(db);
    db.kapat();
    return {std::move(veri), ozet};
}

// Rounds of a read whose immutable store changed under it before the client
// counts as busy.
constexpr int enFazlaDeneme = 10;

}  // namespace

std::pair<Veri, OkumaOzeti> oku(const std::string& klasor,
                                const std::function<void(const std::string&)>& ilerleme,
                                std::optional<double> simdi) {
    return oku(kaynakBul(klasor), ilerleme, simdi);
}

std::pair<Veri, OkumaOzeti> oku(const Kaynak& kaynak,
                                const std::function<void(const std::string&)>& ilerleme,
                                std::optional<double> simdi) {
    ozelKopya::eskileriTemizle();
    // An immutable read trusts the store not to change. When the client
    // started, committed or checkpointed meanwhile, its result (or its
    // "damaged" error) may come from a torn state: it is dropped and the
    // source read again, mostly through the -wal and -shm the client now has.
    const std::string depolar[] = {kaynak.sohbet.yol, kaynak.rehber.yol};
    for (int deneme = 1;; ++deneme) {
        const DepoIzi once[] = {depoIzi(depolar[0]), depoIzi(depolar[1])};
        const auto tutarli = [&] {
            for (int i = 0; i < 2; ++i)
                if (!once[i].kilitli() && depoIzi(depolar[i]) != once[i]) return false;
            return true;
        };
        OkumaOzeti ozet;
        try {
            auto sonuc = birKezOku(kaynak, ilerleme, simdi, ozet);
            if (!ozet.degismezAcildi || tutarli()) return sonuc;
        } catch (const OkumaHatasi&) {
            if (!ozet.degismezAcildi || tutarli()) throw;
        }
        if (deneme == enFazlaDeneme) throw OkumaHatasi::mesgul();
    }
}

}  // namespace orlivo::WhatsAppOkuyucu
