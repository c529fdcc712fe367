// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Orlivo
import OrlivoDeneme

// The recap root: loading, the error screens, the sample banner and
// the direction of the layout. Runs with the Turkish texts.
Item {
    id: kap
    width: 760
    height: 900

    Component {
        id: kokYapici
        RecapKok { anchors.fill: parent }
    }
    Component {
        id: hataYapici
        RecapHata { anchors.fill: parent }
    }

    TestCase {
        name: "RecapHata"
        when: windowShown

        function metinler(oge) {
            var sonuc = []
            if (oge.visible === false) return sonuc
            if (oge.textFormat !== undefined && oge.font.family !== Ikonlar.aile)
                sonuc.push(oge.text)
            for (var i = 0; i < oge.children.length; ++i)
                sonuc = sonuc.concat(metinler(oge.children[i]))
            return sonuc
        }

        function ikon(oge) {
            if (oge.font !== undefined && oge.font.family === Ikonlar.aile) return oge.text
            for (var i = 0; i < oge.children.length; ++i) {
                var g = ikon(oge.children[i])
                if (g) return g
            }
            return ""
        }

        // The words are the reader's error's (HataMetni), shown in their
        // places; a denied read spells out its steps (Linux build) instead
        // of the step line.
        function test_hata_data() {
            var klasor = "Klasör: /ev/yedek"
            var dugmeler = ["Yeniden dene", "Klasör seç…"]
            var izin = ["1. Aşağıdaki düğmeyle klasörü aç.",
                        "2. Kullanıcının klasörü ve içindeki dosyaları okuyabildiğinden emin ol (örneğin klasöre chmod -R u+rX ile).",
                        "3. Buraya dönüp \"Yeniden dene\"ye bas."]
            return [
                { tag: "erisimYok izin", tur: "erisimYok", neden: "izin", ikon: "lock", ayrinti: "SQLite kodu 3",
                  metinler: ["Başlık"].concat(izin, ["SQLite kodu 3", klasor, "Klasörü aç"], dugmeler) },
                { tag: "erisimYok acilamadi", tur: "erisimYok", neden: "acilamadi", ikon: "exclamationmark.triangle",
                  ayrinti: "SQLite kodu 14",
                  metinler: ["Başlık"].concat(izin, ["SQLite kodu 14", klasor, "Klasörü aç"], dugmeler) },
                { tag: "okunamadi bozuk", tur: "okunamadi", neden: "bozuk", ikon: "exclamationmark.triangle",
                  ayrinti: "SQLite kodu 267", metinler: ["Başlık", "Adım", "SQLite kodu 267", klasor].concat(dugmeler) },
                { tag: "mesgul", tur: "mesgul", neden: "", ikon: "exclamationmark.triangle", ayrinti: "",
                  metinler: ["Başlık", "Adım", klasor].concat(dugmeler) },
                { tag: "bulunamadi", tur: "bulunamadi", neden: "", ikon: "questionmark.folder", ayrinti: "",
                  metinler: ["Başlık", "Adım", klasor].concat(dugmeler, ["Örnek veriyi göster"]) },
                { tag: "sifreliYedek", tur: "sifreliYedek", neden: "", ikon: "lock", ayrinti: "",
                  metinler: ["Başlık", "Adım", klasor].concat(dugmeler) },
                { tag: "bilinmeyenDuzen", tur: "bilinmeyenDuzen", neden: "", ikon: "exclamationmark.triangle",
                  ayrinti: "", metinler: ["Başlık", "Adım", klasor].concat(dugmeler) },
            ]
        }

        function test_hata(veri) {
            var ekran = createTemporaryObject(hataYapici, kap,
                                              { tur: veri.tur, neden: veri.neden, baslik: "Başlık", adim: "Adım",
                                                ayrinti: veri.ayrinti, klasor: "/ev/yedek" })
            verify(ekran)
            compare(metinler(ekran), veri.metinler)
            compare(ikon(ekran), Ikonlar.glyph(veri.ikon))

            var yeniden = findChild(ekran, "yenidenDene")
            var ayarlar = findChild(ekran, "ayarlariAc")
            compare(ayarlar.visible, veri.tur === "erisimYok")
            var dene = signalSpy.createObject(ekran, { target: ekran, signalName: "yenidenDenendi" })
            var ac = signalSpy.createObject(ekran, { target: ekran, signalName: "ayarlarIstendi" })
            mouseClick(yeniden)
            compare(dene.count, 1)
            if (ayarlar.visible) {
                mouseClick(ayarlar)
                compare(ac.count, 1)
            }
            compare(dene.count, 1)
        }

        function test_klasorSecPenceresiniAcar() {
            var ekran = createTemporaryObject(hataYapici, kap, { tur: "bulunamadi" })
            var secici = findChild(ekran, "secici")
            verify(!secici.visible)
            mouseClick(findChild(ekran, "klasorSec"))
            tryCompare(secici, "visible", true)
            secici.reject()
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    TestCase {
        name: "RecapKok"
        when: windowShown

        function kokKur(argumanlar) {
            var u = Deneme.uygulama(argumanlar)
            Ortam.uygulama = u
            var kok = createTemporaryObject(kokYapici, kap)
            verify(kok)
            return { u: u, kok: kok }
        }

        function test_yuklemeHataVeYenidenDeneme() {
            var k = kokKur(["--klasor", Deneme.hataliKlasor("bulunamadi")])
            var yukleniyor = findChild(k.kok, "yukleniyor")
            var hata = findChild(k.kok, "hata")
            verify(yukleniyor.visible)
            verify(!hata.active)
            k.u.yukle()
            tryCompare(k.u, "durum", Uygulama.Hata, 20000)
            verify(!yukleniyor.visible)
            verify(hata.active)
            compare(hata.item.tur, "bulunamadi")

            mouseClick(findChild(hata.item, "yenidenDene"))
            compare(k.u.durum, Uygulama.Yukleniyor)
            verify(yukleniyor.visible)
            verify(!hata.active)
            tryCompare(k.u, "durum", Uygulama.Hata, 20000)
            verify(hata.active)
        }

        function test_hataKodu() {
            var k = kokKur(["--klasor", Deneme.hataliKlasor("okunamadi")])
            k.u.yukle()
            tryCompare(k.u, "durum", Uygulama.Hata, 20000)
            var hata = findChild(k.kok, "hata").item
            compare(hata.tur, "okunamadi")
            compare(findChild(hata, "baslik").text, "Sohbet dosyası bir veritabanı değil.")
            compare(findChild(hata, "alt").text,
                    "Klasörde WhatsApp verisinden başka bir şey olabilir. WhatsApp klasörünü ya da bir iPhone yedeğini seç.")
            compare(findChild(hata, "kod").text, "SQLite kodu 26")
            compare(findChild(hata, "klasor").text, "Klasör: " + Deneme.hataliKlasor("okunamadi"))
        }

        // A folder chosen on the error screen is read at once: here an iPhone backup.
        function test_secilenYedekHikayeyiAcar() {
            var k = kokKur(["--klasor", Deneme.hataliKlasor("bulunamadi")])
            k.u.yukle()
            tryCompare(k.u, "durum", Uygulama.Hata, 20000)
            var yedek = Deneme.yedek()
            findChild(k.kok, "hata").item.klasorSecildi("file://" + yedek)
            compare(k.u.klasor, yedek)
            tryCompare(k.u, "durum", Uygulama.Hazir, 30000)
            verify(findChild(k.kok, "hikaye").active)
        }

        // With no data found, the sample is a click away; it gets its banner.
        function test_ornegiGosterOrnegiAcar() {
            var k = kokKur(["--klasor", Deneme.hataliKlasor("bulunamadi")])
            k.u.yukle()
            tryCompare(k.u, "durum", Uygulama.Hata, 20000)
            verify(!k.u.ornek)
            mouseClick(findChild(findChild(k.kok, "hata").item, "ornegiGoster"))
            verify(k.u.ornek)
            verify(k.u.klasor.endsWith("ornek-veri"))
            tryCompare(k.u, "durum", Uygulama.Hazir, 30000)
            verify(findChild(k.kok, "hikaye").active)
        }

        function anahtarYaz(anahtar) {
            for (var i = 0; i < anahtar.length; ++i) keyClick(anahtar[i])
            keyClick(Qt.Key_Return)
        }

        // An encrypted backup asks for its key, by keys alone: a wrong one
        // has its own screen and asks again, the right one opens the story.
        function test_anahtarSorusuKlavyeyle() {
            var k = kokKur(["--klasor", Deneme.androidYedegi()])
            k.u.yukle()
            tryCompare(k.u, "durum", Uygulama.Hata, 30000)
            compare(k.u.hataTuru, "anahtarGerekli")
            var soru = findChild(k.kok, "anahtarSorusu")
            verify(soru.active)
            verify(!findChild(k.kok, "hata").active)
            var alan = findChild(soru.item, "alan")
            tryVerify(function() { return alan.activeFocus })
            compare(alan.echoMode, TextInput.Password)
            compare(findChild(soru.item, "baslik").text, "Bu Android yedeği şifreli")

            anahtarYaz("1111 2222 3333 4444 5555 6666 7777 8888 9999 0000 aaaa bbbb cccc dddd eeee ffff")
            // The prompt and its field are gone while the key is read (on a busy
            // machine the read may already have failed again by now).
            if (k.u.durum === Uygulama.Yukleniyor) verify(!soru.active)
            tryCompare(k.u, "hataTuru", "yanlisAnahtar", 30000)
            soru = findChild(k.kok, "anahtarSorusu")
            verify(soru.active)
            compare(findChild(soru.item, "baslik").text, "Bu anahtar yedeği açmadı")

            alan = findChild(soru.item, "alan")
            tryVerify(function() { return alan.activeFocus })
            anahtarYaz(Deneme.androidAnahtari())
            tryCompare(k.u, "durum", Uygulama.Hazir, 30000)
            verify(!findChild(k.kok, "anahtarSorusu").active)
            verify(findChild(k.kok, "hikaye").active)
        }

        function test_hazirHikayeyiAcar() {
            var k = kokKur(["--klasor", Deneme.depo(), "--ornek"])
            var hikaye = findChild(k.kok, "hikaye")
            verify(!hikaye.active)
            k.u.yukle()
            tryCompare(k.u, "durum", Uygulama.Hazir, 30000)
            verify(hikaye.active)
            verify(!findChild(k.kok, "yukleniyor").visible)
        }

        function test_ornekSeridi() {
            for (var ornek of [false, true]) {
                var k = kokKur(ornek ? ["--ornek"] : [])
                var seritler = []
                for (var i = 0; i < k.kok.children.length; ++i)
                    if (k.kok.children[i].toString().startsWith("OrnekSeridi")
                            && k.kok.children[i].objectName !== "atlananYedekler")
                        seritler.push(k.kok.children[i])
                compare(seritler.length, 1)
                // The line about skipped backups stays hidden without any.
                compare(findChild(k.kok, "atlananYedekler").visible, false)
                compare(seritler[0].visible, ornek)
                compare(seritler[0].y, 0)
                compare(seritler[0].width, k.kok.width)
            }
        }

        function test_yon() {
            var k = kokKur([])
            compare(k.kok.LayoutMirroring.enabled, false)
            Metin.dilAyarla("ar")
            compare(k.kok.LayoutMirroring.enabled, true)
            Metin.dilAyarla("tr")
            compare(k.kok.LayoutMirroring.enabled, false)
        }
    }
}
