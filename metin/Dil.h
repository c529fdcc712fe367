// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The recap's texts: one table per language, looked up by key, and the
// choice of the language from the user's preferred languages.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orlivo {

// Every key of the recap's texts, in table order; the raw value is the name.
// The names stand in rows as they are read; the formatter leaves them so.
// clang-format off
#define ORLIVO_METIN_ANAHTARLARI(X) \
    X(yukleniyor) X(yukleniyorAlt) X(hataBulunamadi) X(hataBulunamadiAlt) X(hataIzin) \
    X(izinAdim1) X(izinAdim2) X(izinAdim3) X(ayarlariAc) X(yenidenDene) X(hataMesgul) \
    X(hataOkuma) X(hataMesgulAlt) X(hataOkumaAlt) X(hataIzinAlt) X(hataIzinAltLinux) X(okumaVeritabaniDegilAlt) \
    X(okumaBozukAlt) X(hataKaynakYetersiz) X(hataKaynakYetersizAlt) X(hataBosDepo) X(hataBosDepoAlt) \
    X(hataDuzenTablo) X(hataDuzenSutun) X(hataDuzenAlt) \
    X(hataAnahtarGerekli) X(hataAnahtarGerekliAlt) X(hataYanlisAnahtar) X(hataYanlisAnahtarAlt) X(hataBozukYedek) \
    X(hataBozukYedekAlt) X(yedekAtlandi) \
    X(klasorSec) X(ornegiGoster) X(denenenKlasor) X(hataKodu) X(okumaVeritabaniDegil) X(okumaBozuk) X(okumaAcilamadi) \
    X(hataSifreli) X(hataSifreliAlt) X(hataEskiYedek) X(hataEskiYedekAlt) X(hataYedekteYok) X(hataYedekteYokAlt) \
    X(yukleniyorAltLinux) X(hataBulunamadiLinux) X(hataBulunamadiAltLinux) X(izinAdim1Linux) X(izinAdim2Linux) \
    X(ayarlariAcLinux) X(girisGizlilikLinux) \
    X(ipucu) X(adlariGizle) X(girisBaslik) X(girisAralik) X(girisGizlilik) \
    X(girisMarka) X(toplamUst) X(toplamBirim) X(toplamGunluk) X(toplamGonderilenGelen) \
    X(birinciUst) X(birinciMesaj) X(birinciPay) X(ilk5Baslik) X(mesajSayisi) X(grupBaslik) \
    X(grupPay) X(gunBaslik) X(gunMesaj) X(gunSaat) X(medyaBaslik) X(medyaGonderdin) \
    X(medyaAldin) X(foto) X(video) X(ses) X(cikartma) X(belge) X(medyaEnCok) X(hizliBaslik) \
    X(hizliCumle) X(dakika) X(saat) X(birDakikadanAz) X(cevabimBaslik) X(cevabimCumle) \
    X(cevabimAlt) X(baslatBaslik) X(baslatCumle) X(baslatCok) X(baslatAz) X(baslatDengeli) \
    X(yeniBaslik) X(yeniAlt) X(kisilikBaslik) X(geceKusu) X(geceKusuAcik) X(baslatici) \
    X(baslaticiAcik) X(grupRuhu) X(grupRuhuAcik) X(hizliCevapci) X(hizliCevapciAcik) \
    X(medyaGurusu) X(medyaGurusuAcik) X(dinleyici) X(dinleyiciAcik) X(sohbetUstasi) \
    X(sohbetUstasiAcik) X(kartBaslik) X(kartKaydet) X(kartPaylas) X(kartAdlar) X(kartGrupAdi) \
    X(kartMesaj) X(kartKisiler) X(kartGrup) X(kartKisilik) X(kartSaat) X(kartImza) X(biri) \
    X(birGrup) X(ileri) X(geri) X(veriYok) \
    X(yilSecici) X(bosYil) X(bosYillar) X(karsiDegisim) X(karsiGonderilen) X(karsiBirinciAyni) \
    X(karsiBirinciFarkli) X(karsiCevap) X(karsiBaslat) X(kopyalandi) X(kaydedildi) X(klasordeGoster) \
    X(kayitHatasi) X(klasorYok) X(yazmaIzniYok) X(uzerineYaz) X(degistir) X(vazgec) \
    X(kaydetOnay) X(adlariGoster) X(kartAdlarGizli) X(kartGonderi) X(kartHikayeBicimi) X(kartKare) X(ornekSeridi) \
    X(dialogDosyaAdi) X(dialogFiltre) X(kimSensin) X(kimSensinAlt) \
    X(karsilamaBaslik) X(karsilamaSoz) X(yolIphone) X(yolIphoneNasil) X(yolAndroid) X(yolAndroidNasil) \
    X(yolDisari) X(yolDisariNasil) X(yolMac) X(yolMacNasil) X(dosyaSec) X(yilAzMesajli) X(yilMesajsiz) \
    X(tuslarBaslik) X(tusSayfa) X(tusDenetim) X(tusKaydet) X(tusKopyala) \
    X(dosyaYoneticisiYok) X(yoluKopyala) X(baskaYereKaydet) \
    X(anahtarBaslik) X(anahtarAlt) X(anahtarNereden) X(anahtarAlani) X(anahtarAc) X(anahtarDosyasi) \
    X(yanlisAnahtarBaslik) X(yanlisAnahtarAlt) \
    X(videoKaydet) X(videoHazirlaniyor) X(videoKodlayiciYok) X(videoCizilemedi) X(videoDurduruldu)
// clang-format on

enum class MetinAnahtari {
#define X(ad) ad,
    ORLIVO_METIN_ANAHTARLARI(X)
#undef X
};

namespace metinAnahtari {
inline constexpr MetinAnahtari allCases[] = {
#define X(ad) MetinAnahtari::ad,
    ORLIVO_METIN_ANAHTARLARI(X)
#undef X
};
const char* hamDeger(MetinAnahtari);                            // the key's name, e.g. "girisBaslik"
std::optional<MetinAnahtari> hamDegerden(std::string_view ad);  // none for an unknown name
}  // namespace metinAnahtari

namespace dil {
using Tablo = std::map<MetinAnahtari, std::string>;

// The codes of the language table (Diller.h), in its order.
extern const std::span<const char* const> kodlar;
const std::map<std::string, const Tablo*>& tablo();  // every table by code

// The table code for an ordered list of preferred languages (BCP 47 tags
// such as "de-DE", "zh-Hant-TW", or POSIX names such as "tr_TR.UTF-8");
// "en" when none is supported.
std::string sec(const std::vector<std::string>& tercihler);
// Whether a tag or code names a language with a table of its own ("pt-BR"
// does, "xx" does not: sec would fall back to English for it).
bool tanir(const std::string& kod);
// The preferred languages from LANGUAGE, then LC_ALL / LC_MESSAGES / LANG,
// as tags ("tr_TR.UTF-8" gives "tr-TR"); "C" and "POSIX" are left out.
std::vector<std::string> ortamTercihleri();

// Fixes the language, given a tag or code ("pt-BR" chooses "pt"). The app
// and `--dil` call it once at start, before any formatting; without it the
// environment decides on first use.
void ayarla(const std::string& dil);
const std::string& secili();

// The text of a key in the chosen language, else English, else the key's name;
// off a Mac the keys that speak of the Mac give their ...Linux form.
std::string t(MetinAnahtari);
// The same with its %@ / %d placeholders filled in order by `argumanlar`
// (numbers already formatted by the caller: sayi::yalin for %d).
std::string t(MetinAnahtari, const std::vector<std::string>& argumanlar);
std::string doldur(std::string_view kalip, const std::vector<std::string>& argumanlar);
// The text of a key in Turkish whatever the chosen language, as t finds it:
// the statistics browser speaks only Turkish.
std::string turkce(MetinAnahtari);
// The text of a key in the language of this table code ("ja"), else English,
// as t finds it: Qt's own dialogs speak the browser's Turkish or the recap's language.
std::string dilde(const std::string& kod, MetinAnahtari);
}  // namespace dil

}  // namespace orlivo
