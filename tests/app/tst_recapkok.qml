import QtQuick
import QtTest
import Orlivo
import OrlivoDeneme

// The recap root: loading, the four error screens, the sample banner and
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

        function test_hata_data() {
            return [
                { tag: "erisimYok", tur: "erisimYok", kod: 14, ikon: "lock",
                  metinler: ["Orlivo'in WhatsApp verisini okuyabilmesi için izin gerekiyor.",
                             "1. Aşağıdaki düğmeyle Sistem Ayarları'nı aç.",
                             "2. Tam Disk Erişimi listesinde Orlivo'i aç (listede yoksa + ile ekle).",
                             "3. Buraya dönüp \"Yeniden dene\"ye bas.",
                             "Sistem Ayarları'nı aç", "Yeniden dene"] },
                // An extended code is written without grouping.
                { tag: "okunamadi", tur: "okunamadi", kod: 1032, ikon: "lock",
                  metinler: ["Veri okunamadı (kod 1032).", "Yeniden dene"] },
                { tag: "mesgul", tur: "mesgul", kod: 0, ikon: "lock",
                  metinler: ["WhatsApp şu an veriyi kullanıyor. Birkaç saniye sonra yeniden dene.",
                             "Yeniden dene"] },
                { tag: "bulunamadi", tur: "bulunamadi", kod: 0, ikon: "questionmark.folder",
                  metinler: ["Bu Mac'te WhatsApp'ın Mac uygulaması bulunamadı.",
                             "WhatsApp'ın Mac uygulamasını kurup telefonunla eşleştir, sonra yeniden dene.",
                             "Yeniden dene"] },
            ]
        }

        function test_hata(veri) {
            var ekran = createTemporaryObject(hataYapici, kap, { tur: veri.tur, kod: veri.kod })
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
            tryCompare(k.u, "durum", "hata", 20000)
            verify(!yukleniyor.visible)
            verify(hata.active)
            compare(hata.item.tur, "bulunamadi")

            mouseClick(findChild(hata.item, "yenidenDene"))
            compare(k.u.durum, "yukleniyor")
            verify(yukleniyor.visible)
            verify(!hata.active)
            tryCompare(k.u, "durum", "hata", 20000)
            verify(hata.active)
        }

        function test_hataKodu() {
            var k = kokKur(["--klasor", Deneme.hataliKlasor("okunamadi")])
            k.u.yukle()
            tryCompare(k.u, "durum", "hata", 20000)
            var hata = findChild(k.kok, "hata").item
            compare(hata.tur, "okunamadi")
            compare(findChild(hata, "baslik").text, "Veri okunamadı (kod 26).")
        }

        function test_hazirHikayeyiAcar() {
            var k = kokKur(["--klasor", Deneme.depo(), "--ornek"])
            var hikaye = findChild(k.kok, "hikaye")
            verify(!hikaye.active)
            k.u.yukle()
            tryCompare(k.u, "durum", "hazir", 30000)
            verify(hikaye.active)
            verify(!findChild(k.kok, "yukleniyor").visible)
        }

        function test_ornekSeridi() {
            for (var ornek of [false, true]) {
                var k = kokKur(ornek ? ["--ornek"] : [])
                var seritler = []
                for (var i = 0; i < k.kok.children.length; ++i)
                    if (k.kok.children[i].toString().startsWith("OrnekSeridi"))
                        seritler.push(k.kok.children[i])
                compare(seritler.length, 1)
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
