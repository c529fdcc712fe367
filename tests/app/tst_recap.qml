// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Orlivo
import OrlivoDeneme

// The story on generated stores: keys (also mirrored for Arabic), buttons,
// the progress strip, a year without messages, and hide-names carried to
// later pages and the card.
Item {
    id: kok
    width: 760
    height: 900
    // As the recap's root lays it out.
    LayoutMirroring.enabled: Metin.sagdanSola
    LayoutMirroring.childrenInherit: true

    property Uygulama uygulama: null

    Component {
        id: hikayeBileseni
        RecapHikaye { anchors.fill: parent }
    }
    Component {
        id: casusBileseni
        SignalSpy {}
    }
    Component {
        id: metinBileseni
        RecapMetni { width: 392; boyut: 50; agirlik: Font.Black }
    }
    Component {
        id: gorselBileseni
        Image { cache: false }
    }

    TestCase {
        name: "RecapHikaye"
        when: windowShown

        property var hikaye: null
        property string dil

        function initTestCase() {
            dil = Metin.dil
            kok.uygulama = Deneme.uygulama(["orlivo", "--klasor", Deneme.depo()])
            kok.uygulama.yukle()
            tryCompare(kok.uygulama, "durum", Uygulama.Hazir, 60000)
        }

        function init() {
            Ortam.uygulama = kok.uygulama
            hikaye = createTemporaryObject(hikayeBileseni, kok)
            verify(hikaye)
            verify(hikaye.sayfalar.length >= 9)
            tryCompare(hikaye, "activeFocus", true)
        }

        function cleanup() {
            Hareket.azalt = false
            kok.uygulama.yil = 2025
            if (Ortam.uygulama === kok.uygulama)
                tryVerify(() => hikaye.modeli.yil === 2025 && hikaye.sayfalar.length > 1)
            Metin.dilAyarla(dil)
            kok.width = 760
            kok.height = 900
        }

        function test_tuslar_data() {
            return [
                { tag: "en", ileri: Qt.Key_Right, geri: Qt.Key_Left },
                { tag: "ar", ileri: Qt.Key_Left, geri: Qt.Key_Right }
            ]
        }
        function test_tuslar(d) {
            Metin.dilAyarla(d.tag)
            compare(hikaye.sagdanSola, d.tag === "ar")
            keyClick(d.geri)
            compare(hikaye.durum.sayfa, 0)
            keyClick(d.ileri)
            compare(hikaye.durum.sayfa, 1)
            keyClick(Qt.Key_Space)
            compare(hikaye.durum.sayfa, 2)
            keyClick(d.geri)
            compare(hikaye.durum.sayfa, 1)
            for (let i = 0; i < hikaye.sayfalar.length + 2; ++i)
                keyClick(Qt.Key_Space)
            compare(hikaye.durum.sayfa, hikaye.sayfalar.length - 1)
            tryCompare(hikaye.gecerliGorunum, "sayfa", "kart")
        }

        // The total counts up and its months grow as the page appears; with
        // reduced motion every page shows its final frame at once.
        function test_hareket_data() {
            return [{ tag: "hareketli", azalt: false }, { tag: "hareketsiz", azalt: true }]
        }
        function test_hareket(d) {
            Hareket.azalt = d.azalt
            const h = createTemporaryObject(hikayeBileseni, kok)
            for (const ad of h.sayfalar.slice(1, -1)) {
                h.git(1)
                tryCompare(h.gecerliGorunum, "sayfa", ad)
                const sayfa = h.gecerliGorunum
                if (d.azalt) {
                    compare(sayfa.ilerleme, 1, ad)
                    verify(sayfa.gorundu, ad)
                    compare(sayfa.parent.busy, false, ad)   // no slide either
                }
                if (ad !== "toplam") continue
                const sayac = findChild(sayfa, "sayac")
                const son = sayfa.metinler.parcalar.find(p => p.rol === "sayac").metin
                if (d.azalt) compare(sayac.metin, son)
                else verify(sayac.metin !== son)
                tryCompare(sayac, "metin", son, 3000)
                const grafik = findChild(sayfa, "aylarGrafigi")
                const sayilar = sayfa.metinler.resim.sayilar
                compare(grafik.resim.sayilar.length, 12)
                compare(findChild(grafik, "enYogunAy").text, Metin.tam(sayilar.reduce((a, b) => Math.max(a, b), 0)))
            }
        }

        // Pictures run with the reading direction: months from the right in Arabic.
        function test_resimAynalanir_data() {
            return [{ tag: "en" }, { tag: "ar" }]
        }
        function test_resimAynalanir(d) {
            Metin.dilAyarla(d.tag)
            Hareket.azalt = true
            const h = createTemporaryObject(hikayeBileseni, kok)
            h.git(1)
            tryCompare(h.gecerliGorunum, "sayfa", "toplam")
            const aylar = Array.from(findChild(h.gecerliGorunum, "aylarGrafigi").children[0].children)
                .filter(c => c.index !== undefined)
            compare(aylar.length, 12)
            compare(aylar[0].x < aylar[11].x, d.tag === "en")
        }

        // A text that shrinks to fit is as tall as the lines it draws, so the
        // next text follows it closely (a Japanese word held together shrinks
        // onto one line, where unshrunk it would wrap onto two).
        function test_kuculenMetinBoslukBirakmaz_data() {
            return [
                { tag: "ja tek kelime", metin: "チ\u2060ャ\u2060ッ\u2060ト\u2060マ\u2060ス\u2060タ\u2060ー", satir: 2, kucul: 0.5 },
                { tag: "uzun cumle", metin: "Gece kuşu ve sabah kuşu aynı anda", satir: 2, kucul: 0.5 },
                { tag: "kuculmez", metin: "Gece kuşu ve sabah kuşu aynı anda", satir: 0, kucul: 1 }
            ]
        }
        function test_kuculenMetinBoslukBirakmaz(d) {
            const m = createTemporaryObject(metinBileseni, kok, { metin: d.metin, satir: d.satir, kucul: d.kucul })
            const yazi = findChild(m, "yazi")
            tryVerify(() => yazi.contentHeight > 0)
            tryVerify(() => Math.abs(m.implicitHeight - yazi.contentHeight) <= 1, 1000,
                      m.implicitHeight + " / " + yazi.contentHeight)
        }

        function test_dugmelerVeSerit() {
            const geri = findChild(hikaye, "geriDugmesi")
            const ileri = findChild(hikaye, "ileriDugmesi")
            verify(!geri.enabled)
            verify(ileri.enabled)
            mouseClick(ileri)
            compare(hikaye.durum.sayfa, 1)
            verify(geri.enabled)
            verify(hikaye.activeFocus)   // buttons leave the keys to the story

            const kapsuller = Array.from(findChild(hikaye, "serit").children).filter(c => c.height === 3)
            compare(kapsuller.length, hikaye.sayfalar.length)
            tryVerify(() => kapsuller.filter(c => c.opacity > 0.9).length === 2)

            hikaye.git(hikaye.sayfalar.length)
            verify(!ileri.enabled)
            mouseClick(geri)
            compare(hikaye.durum.sayfa, hikaye.sayfalar.length - 2)
        }

        function test_mesajsizYil() {
            const bos = Deneme.uygulama(["orlivo", "--klasor", Deneme.depo(7, 0)])
            bos.yukle()
            tryCompare(bos, "durum", Uygulama.Hazir, 60000)
            Ortam.uygulama = bos
            compare(hikaye.sayfalar, ["bos"])
            tryCompare(hikaye.gecerliGorunum, "sayfa", "bos")
            verify(!findChild(hikaye, "geriDugmesi").enabled)
            verify(!findChild(hikaye, "ileriDugmesi").enabled)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Left)
            compare(hikaye.durum.sayfa, 0)
        }

        // The page saves the card at 1080 x 1350 whatever the window's size.
        function test_kartKaydedilir() {
            kok.width = 640
            kok.height = 870
            hikaye.git(hikaye.sayfalar.length)
            tryCompare(hikaye.gecerliGorunum, "sayfa", "kart")
            const kart = findChild(hikaye.gecerliGorunum, "kartSayfasi")
            const sonuc = casusBileseni.createObject(kok, { target: kart, signalName: "kaydedildi" })
            const dosya = Deneme.depo() + "/kart.png"
            kart.kaydet(dosya)
            sonuc.wait(10000)
            compare(sonuc.signalArguments[0][0], true)
            const gorsel = createTemporaryObject(gorselBileseni, kok, { source: "file://" + dosya })
            tryCompare(gorsel, "status", Image.Ready)
            compare(gorsel.sourceSize, Qt.size(1080, 1350))
        }

        function test_adlariGizleSonrakiSayfalaraVeKarta() {
            hikaye.git(2)
            mouseClick(findChild(hikaye, "adlariGizleDugmesi"))
            verify(hikaye.durum.adlariGizle)

            hikaye.git(1)
            tryCompare(hikaye.gecerliGorunum, "sayfa", "ilk5")
            compare(hikaye.gecerliGorunum.metinler.satirlar[0].ad,
                    hikaye.modeli.sayfa("ilk5", true).satirlar[0].ad)
            verify(hikaye.gecerliGorunum.metinler.satirlar[0].ad
                   !== hikaye.modeli.sayfa("ilk5", false).satirlar[0].ad)

            // Hide-names overrides the card's switches.
            hikaye.durum.kartAdlar = true
            hikaye.durum.kartGrupAdi = true
            hikaye.git(hikaye.sayfalar.length)
            tryCompare(hikaye.gecerliGorunum, "sayfa", "kart")
            const kart = findChild(hikaye.gecerliGorunum, "kartSayfasi")
            compare(kart.kartVerisi, hikaye.modeli.kart(true, true, true))
            const gizliAd = hikaye.modeli.sayfa("ilk5", true).satirlar[0].ad
            verify(kart.kartVerisi.kisiler.every(k => k.ad !== gizliAd) && kart.kartVerisi.birinci.ad !== gizliAd)

            mouseClick(findChild(hikaye, "adlariGizleDugmesi"))
            compare(kart.kartVerisi, hikaye.modeli.kart(true, true))
        }
    
        // The chooser lists the years with messages, newest first; a choice
        // tells that year from its first page and leaves the keys working.
        function test_yilSecici() {
            const secici = findChild(hikaye, "yilSecici")
            verify(secici.yillar.length >= 2)
            compare(secici.yillar[0], Math.max.apply(null, kok.uygulama.yillar))
            compare(secici.currentText, Metin.yalin(2025))
            hikaye.git(3)
            const indeks = secici.yillar.indexOf(2024)
            verify(indeks > 0)
            secici.activated(indeks)
            compare(kok.uygulama.yil, 2024)
            tryCompare(hikaye.modeli, "yil", 2024)
            compare(hikaye.durum.sayfa, 0)
            tryCompare(hikaye.gecerliGorunum.metinler.parcalar[2], "metin", hikaye.modeli.sayfa("giris", false).parcalar[2].metin)
            verify(hikaye.gecerliGorunum.metinler.parcalar[2].metin.indexOf("2024") >= 0)
            verify(hikaye.activeFocus)
            keyClick(Qt.Key_Space)
            compare(hikaye.durum.sayfa, 1)
        }

        // A year without messages names itself and offers earlier years; the
        // hint and the eye are gone, as they do nothing there.
        function test_bosYilOncekiYillariSunar() {
            kok.uygulama.yil = 2031
            tryCompare(hikaye, "sayfalar", ["bos"])
            tryCompare(hikaye.gecerliGorunum, "sayfa", "bos")
            verify(hikaye.gecerliGorunum.metinler.parcalar[1].metin.indexOf(Metin.yalin(2031)) >= 0)
            compare(findChild(hikaye, "ipucu").opacity, 0)
            verify(!findChild(hikaye, "adlariGizleDugmesi").visible)
            const yillar = findChild(hikaye.gecerliGorunum, "oncekiYillar")
            verify(yillar)
            tryVerify(() => yillar.children.length > 1)
            tryCompare(hikaye.gecerliGorunum, "gorundu", true)
            const ilk = yillar.children[0]
            compare(ilk.yil, Math.max.apply(null, kok.uygulama.yillar))
            mouseClick(ilk)
            compare(kok.uygulama.yil, ilk.yil)
            tryVerify(() => hikaye.sayfalar.length > 1)
            verify(hikaye.activeFocus)
        }

        // Clicks on the page move as in stories: the leading third goes back.
        function test_tiklama_data() {
            return [{ tag: "en" }, { tag: "ar" }]
        }
        function test_tiklama(d) {
            Metin.dilAyarla(d.tag)
            const alan = findChild(hikaye, "tiklamaAlani")
            const bas = d.tag === "ar" ? alan.width - 20 : 20
            const son = alan.width - bas
            mouseClick(alan, son, alan.height / 2)
            compare(hikaye.durum.sayfa, 1)
            mouseClick(alan, alan.width / 2, alan.height / 2)
            compare(hikaye.durum.sayfa, 2)
            mouseClick(alan, bas, alan.height / 2)
            compare(hikaye.durum.sayfa, 1)
        }

        // The eye shows only where a page names someone, and says what a
        // click will do; hidden names turn the card's name switches off.
        function test_adlariGizleDugmesiVeKartAnahtarlari() {
            const goz = findChild(hikaye, "adlariGizleDugmesi")
            tryCompare(hikaye.gecerliGorunum, "sayfa", "giris")
            verify(!goz.visible)
            hikaye.git(2)
            tryCompare(hikaye.gecerliGorunum, "sayfa", "birinci")
            verify(goz.visible)
            compare(goz.ipucu, Metin.t("adlariGizle"))
            mouseClick(goz)
            compare(goz.ipucu, Metin.t("adlariGoster"))

            hikaye.git(hikaye.sayfalar.length)
            tryCompare(hikaye.gecerliGorunum, "sayfa", "kart")
            const kart = findChild(hikaye.gecerliGorunum, "kartSayfasi")
            verify(!findChild(kart, "anahtarAdlar").enabled)
            verify(!findChild(kart, "anahtarGrupAdi").enabled)
            verify(findChild(kart, "adlarGizliNotu").visible)
            compare(findChild(kart, "anahtarAdlar").x, findChild(kart, "anahtarGrupAdi").x)
        }

        // After the overwrite question the arrow keys work again; sharing
        // says "Copied" in words.
        function test_diyalogdanSonraOdakVePaylas() {
            hikaye.git(hikaye.sayfalar.length)
            tryCompare(hikaye.gecerliGorunum, "sayfa", "kart")
            const kart = findChild(hikaye.gecerliGorunum, "kartSayfasi")
            const soru = findChild(kart, "uzerineYazSorusu")
            soru.sor(Deneme.depo() + "/var.png")
            tryCompare(soru, "opened", true)
            mouseClick(findChild(soru.contentItem, "vazgecDugmesi"))
            tryCompare(soru, "visible", false)
            tryCompare(hikaye, "activeFocus", true)
            keyClick(Qt.Key_Left)
            compare(hikaye.durum.sayfa, hikaye.sayfalar.length - 2)

            hikaye.git(1)
            tryCompare(hikaye.gecerliGorunum, "sayfa", "kart")
            const kart2 = findChild(hikaye.gecerliGorunum, "kartSayfasi")
            const paylas = findChild(kart2, "paylasDugmesi")
            tryCompare(hikaye.gecerliGorunum.parent, "busy", false)  // the page has slid into place (its StackView)
            mouseClick(paylas)
            tryCompare(paylas, "text", Metin.t("kopyalandi"), 10000)
        }

        // Saving reports its outcome on the page: the file's name with a way
        // to its folder, or why it failed.
        function test_kayitSonucuSoylenir() {
            hikaye.git(hikaye.sayfalar.length)
            tryCompare(hikaye.gecerliGorunum, "sayfa", "kart")
            const kart = findChild(hikaye.gecerliGorunum, "kartSayfasi")
            const ileti = findChild(kart, "ileti")
            const sonuc = casusBileseni.createObject(kok, { target: kart, signalName: "kaydedildi" })
            kart.kaydet(Deneme.depo() + "/kayit.png")
            sonuc.wait(10000)
            tryCompare(ileti, "visible", true)
            compare(findChild(ileti, "iletiMetni").text, Metin.t("kaydedildi", ["kayit.png"]))
            verify(findChild(ileti, "iletiEylemi").visible)

            // Two saves in a row both report, in order.
            kart.kaydet(Deneme.depo() + "/ikinci.png")
            kart.kaydet("/olmayan/klasor/kart.png")
            tryCompare(sonuc, "count", 3, 10000)
            compare(sonuc.signalArguments[1][0], true)
            compare(sonuc.signalArguments[2][0], false)
            // A failure is an error that names the path and offers another place.
            compare(findChild(ileti, "iletiMetni").text,
                    Metin.t("kayitHatasi", ["/olmayan/klasor/kart.png", Metin.t("klasorYok")]))
            verify(ileti.hata)
            const baskaYer = findChild(ileti, "iletiEylemi")
            compare(baskaYer.text, Metin.t("baskaYereKaydet"))
            tryCompare(hikaye.gecerliGorunum.parent, "busy", false)  // the page has slid into place
            mouseClick(baskaYer)
            const pencere = findChild(kart, "kayitPenceresi")
            tryCompare(pencere, "visible", true)
            pencere.reject()
        }

        // The card page's video: the progress and "Vazgeç" while it records,
        // its outcome in words, and "save elsewhere" after a failed video
        // opens the video's dialog, not the card's.
        function test_videoKaydi() {
            hikaye.git(hikaye.sayfalar.length)
            tryCompare(hikaye.gecerliGorunum, "sayfa", "kart")
            const kart = findChild(hikaye.gecerliGorunum, "kartSayfasi")
            const video = findChild(kart, "videoDugmesi")
            const dugme = findChild(video, "videoKaydetDugmesi")
            const ilerleme = findChild(video, "videoIlerlemesi")
            const metin = findChild(findChild(kart, "ileti"), "iletiMetni")
            verify(dugme.visible && !ilerleme.visible)
            tryCompare(hikaye.gecerliGorunum.parent, "busy", false)  // the page has slid into place

            video.kayit.sayfaSuresi = 100
            const dosya = Deneme.depo() + "/hikaye.mp4"
            video.kaydet(dosya)
            verify(video.kayit.calisiyor)
            verify(ilerleme.visible && !dugme.visible)
            mouseClick(findChild(video, "videoIptalDugmesi"))
            verify(!video.kayit.calisiyor)
            verify(dugme.visible)
            compare(metin.text, Metin.t("videoDurduruldu"))

            video.kaydet("/olmayan/klasor/hikaye.mp4")
            compare(metin.text, Metin.t("kayitHatasi", ["/olmayan/klasor/hikaye.mp4", Metin.t("klasorYok")]))
            mouseClick(findChild(findChild(kart, "ileti"), "iletiEylemi"))
            const pencere = findChild(video, "videoKayitPenceresi")
            tryCompare(pencere, "visible", true)
            verify(!findChild(kart, "kayitPenceresi").visible)
            pencere.reject()

            video.kaydet(dosya)
            tryCompare(video.kayit, "calisiyor", false, 60000)
            compare(metin.text, Metin.t("kaydedildi", ["hikaye.mp4"]))
        }
    }
}
