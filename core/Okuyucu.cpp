#include "Okuyucu.h"

#include <plist/plist.h>
#include <sqlite3.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Acma.h"
#include "Kimlik.h"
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

void rehberiOku(const std::string& yol, Calisma& c, OkumaOzeti& ozet) {
    std::error_code ec;
    if (!std::filesystem::exists(yol, ec)) return;
    try {
        SaltOkunurDB db = ac(yol, ozet);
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
    std::ifstream f(yol, std::ios::binary);
    if (!f) return;
    const std::string icerik((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (icerik.empty() || icerik.size() > UINT32_MAX) return;
    plist_t kok = nullptr;
    plist_from_memory(icerik.data(), static_cast<uint32_t>(icerik.size()), &kok);
    if (kok && plist_get_node_type(kok) == PLIST_DICT) {
        for (const char* anahtar : {"OwnJabberID", "LastOwnJabberID"}) {
            plist_t deger = plist_dict_get_item(kok, anahtar);
            if (!deger || plist_get_node_type(deger) != PLIST_STRING) continue;
            char* metin = nullptr;
            plist_get_string_val(deger, &metin);
            if (metin) {
                const std::string kimlik(metin);
                free(metin);
                if (kimlik.find('@') != std::string::npos &&
                    std::find(c.kendiAyardan.begin(), c.kendiAyardan.end(), kimlik) == c.kendiAyardan.end())
                    c.kendiAyardan.push_back(kimlik);
            }
        }
    }
    if (kok) plist_free(kok);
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

void mesajAdlariniOku(const SaltOkunurDB& db, Calisma& c) {
    if (!db.sutunVarMi("ZWAMESSAGE", "ZPUSHNAME")) return;
    // SQLite takes the bare ZPUSHNAME from the row holding max(ZMESSAGEDATE):
    // the name each member last used.
    db.satirlar("SELECT ZGROUPMEMBER, ZPUSHNAME, max(ZMESSAGEDATE) FROM ZWAMESSAGE\n"
                "WHERE ZGROUPMEMBER IS NOT NULL AND ZPUSHNAME IS NOT NULL AND ZPUSHNAME <> ''\n"
                "GROUP BY ZGROUPMEMBER",
                [&](const Satir& s) {
                    const uint32_t* uye = c.uyeKaydi.bul(s.tamsayi(0));
                    if (!uye) return;
                    if (std::string ad = kirpilmis(s, 1); !ad.empty())
                        c.mesajAdi[c.uyeKimlikleri[*uye]] = std::move(ad);
                });
}

// The hot loop: one row per message of the store, read straight from the
// statement without allocating.
void mesajlariOku(const SaltOkunurDB& db, Calisma& c, double simdi, OkumaOzeti& ozet) {
    db.satirlar("SELECT ZCHATSESSION, ZISFROMME, ZMESSAGETYPE, ZMESSAGEDATE, ZGROUPMEMBER\n"
                "FROM ZWAMESSAGE",
                [&](const Satir& s) {
                    sqlite3_stmt* st = s.ham();
                    const int64_t tip = sqlite3_column_int64(st, 2);
                    const auto tur = mesajTuru::whatsapp(tip);
                    if (!tur) {
                        ++ozet.sayilmayanTip[tip];
                        return;
                    }
                    const int32_t* sohbet = c.sohbetNo.bul(sqlite3_column_int64(st, 0));
                    if (!sohbet || sqlite3_column_type(st, 3) == SQLITE_NULL) return;
                    kimlik::HamMesaj m;
                    m.sohbet = *sohbet;
                    m.tur = *tur;
                    m.bendenMi = sqlite3_column_int64(st, 1) == 1;
                    m.uyeVar = sqlite3_column_type(st, 4) != SQLITE_NULL;
                    if (m.uyeVar) {
                        m.uyeKaydi = sqlite3_column_int64(st, 4);
                        if (m.bendenMi) c.kendiUyeKayitlari.koy(m.uyeKaydi, true);
                    }
                    m.tarih = sqlite3_column_double(st, 3) + unixIle2001Farki;
                    if (m.tarih >= enErkenTarih && m.tarih <= simdi + gelecekPayi)
                        c.hamMesajlar.push_back(m);
                    else
                        ++ozet.tarihiGecersiz;
                });
}

double suAn() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::string varsayilanKlasor() {
    const char* ev = std::getenv("HOME");
    return (std::filesystem::path(ev ? ev : "") / "Library/Group Containers/group.net.whatsapp.WhatsApp.shared").string();
}

std::pair<Veri, OkumaOzeti> oku(const std::string& klasor,
                                const std::function<void(const std::string&)>& ilerleme,
                                std::optional<double> simdi) {
    const auto bildir = [&](const char* metin) {
        if (ilerleme) ilerleme(metin);
    };
    const std::filesystem::path k(klasor);
    OkumaOzeti ozet;
    Calisma c;

    bildir("Rehber okunuyor");
    rehberiOku((k / "ContactsV2.sqlite").string(), c, ozet);
    ayarlariOku((k / "Library/Preferences/group.net.whatsapp.WhatsApp.shared.plist").string(), c, ozet);

    SaltOkunurDB db = ac((k / "ChatStorage.sqlite").string(), ozet);
    db.calistir("BEGIN");
    kimlik::KisiDefteri kisiler(c);
    std::vector<Sohbet> sohbetler;
    try {
        bildir("Kişiler okunuyor");
        profilAdlariniOku(db, c);
        grupDurumlariniOku(db, c);
        bildir("Sohbetler okunuyor");
        sohbetleriOku(db, c, kisiler, sohbetler, ozet);
        bildir("Grup üyeleri okunuyor");
        uyeleriOku(db, c, sohbetler);
        mesajAdlariniOku(db, c);
        bildir("Mesajlar okunuyor");
        mesajlariOku(db, c, simdi ? *simdi : suAn(), ozet);
    } catch (...) {
        try {
            db.calistir("COMMIT");
        } catch (const OkumaHatasi&) {
        }
        throw;
    }

    kimlik::kendiKimlikleriTamamla(c, sohbetler, ozet);
    kimlik::gruplariBelirle(c, kisiler, sohbetler, ozet);

    const Takvim takvim = Takvim::kullanici();
    kimlik::GonderenCozucu cozucu(c, kisiler, sohbetler);
    std::vector<Mesaj> mesajlar;
    mesajlar.reserve(c.hamMesajlar.size());
    for (const kimlik::HamMesaj& m : c.hamMesajlar) {
        mesajlar.push_back(Mesaj{m.sohbet, cozucu.gonderen(m, ozet), m.tarih, m.tur});
        ++ozet.yillar[takvim.parcala(m.tarih).yil];
    }
    c.hamMesajlar = {};

    std::vector<Kisi> kisiListesi = kimlik::adlandir(c, kisiler, sohbetler, ozet);
    ozet.kisi = static_cast<int64_t>(kisiListesi.size());
    for (const Sohbet& s : sohbetler) ++(s.grup ? ozet.grup : ozet.birebir);
    ozet.mesaj = static_cast<int64_t>(mesajlar.size());

    bildir("Hesaplanıyor");
    Veri veri(std::move(kisiListesi), std::move(sohbetler), std::move(mesajlar));
    try {
        db.calistir("COMMIT");
    } catch (const OkumaHatasi&) {
    }
    db.kapat();
    return {std::move(veri), ozet};
}

}  // namespace orlivo::WhatsAppOkuyucu
