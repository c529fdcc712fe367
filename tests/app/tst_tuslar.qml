// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Orlivo
import OrlivoDeneme

// The recap by keys alone: Tab reaches every control in reading order, the
// year popup and the overwrite question keep the keys from the page beneath,
// and Ctrl+S / Ctrl+C save and copy the card.
Item {
    id: kok
    width: 760
    height: 900

    property Uygulama uygulama: null

    Component {
        id: hikayeBileseni
        RecapHikaye { anchors.fill: parent }
    }

    TestCase {
        name: "RecapTuslari"
        when: windowShown

        property var hikaye: null

        function initTestCase() {
            kok.uygulama = Deneme.uygulama(["orlivo", "--klasor", Deneme.depo()])
            kok.uygulama.yukle()
            tryCompare(kok.uygulama, "durum", Uygulama.Hazir, 60000)
        }
        function init() {
            Ortam.uygulama = kok.uygulama
            hikaye = createTemporaryObject(hikayeBileseni, kok)
            tryCompare(hikaye, "activeFocus", true)
        }
        function cleanup() {
            kok.uygulama.yil = 2025
            tryVerify(() => hikaye.modeli.yil === 2025 && hikaye.sayfalar.length > 1)
        }

        // Tab until `oge` has the focus; the items passed on the way.
        function sekmeyle(oge, geri) {
            const gecilen = []
            for (let i = 0; i < 30 && !oge.activeFocus; ++i) {
                keyClick(Qt.Key_Tab, geri ? Qt.ShiftModifier : Qt.NoModifier)
                gecilen.push(hikaye.Window.activeFocusItem)
            }
            verify(oge.activeFocus, "Tab never reached " + oge.objectName)
            return gecilen
        }
        function karttaBekle() {
            hikaye.git(hikaye.sayfalar.length)
            tryCompare(hikaye.gecerliGorunum, "sayfa", "kart")
            tryCompare(hikaye.gecerliGorunum.parent, "busy", false)
            return findChild(hikaye.gecerliGorunum, "kartSayfasi")
        }

        function test_yilPenceresiTuslarla() {
            const secici = findChild(hikaye, "yilSecici")
            sekmeyle(secici)
            const sayfa = hikaye.durum.sayfa
            keyClick(Qt.Key_Space)
            tryCompare(secici.popup, "opened", true)
            keyClick(Qt.Key_Right)  // the page beneath stays
            keyClick(Qt.Key_Left)
            compare(hikaye.durum.sayfa, sayfa)
            keyClick(Qt.Key_Escape)
            tryCompare(secici.popup, "visible", false)
            compare(kok.uygulama.yil, 2025)
            verify(secici.activeFocus)

            keyClick(Qt.Key_Space)
            tryCompare(secici.popup, "opened", true)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryCompare(secici.popup, "visible", false)
            compare(kok.uygulama.yil, secici.yillar[secici.yillar.indexOf(2025) + 1])
            compare(hikaye.durum.sayfa, 0)
        }

        // The card page's controls in reading order, mirrored in Arabic.
        function test_kartDenetimleriSirayla_data() {
            return [{ tag: "tr", dil: "tr" }, { tag: "ar", dil: "ar" }]
        }
        function test_kartDenetimleriSirayla(veri) {
            Metin.dilAyarla(veri.dil)
            hikaye.LayoutMirroring.enabled = veri.dil === "ar"
            hikaye.LayoutMirroring.childrenInherit = true
            const kart = karttaBekle()
            const sira = ["bicim45", "bicim916", "anahtarAdlar", "anahtarGrupAdi", "kaydetDugmesi", "paylasDugmesi"]
                         .map(ad => findChild(kart, ad))
            let onceki = -1
            for (const oge of sira) {
                sekmeyle(oge)
                const x = oge.mapToItem(kok, 0, 0)
                // Each control is after the previous one in reading order: below it,
                // or on its line towards the reading direction's end.
                if (onceki !== -1 && Math.abs(x.y - onceki.y) < 4)
                    verify(veri.dil === "ar" ? x.x < onceki.x : x.x > onceki.x, oge.objectName)
                else if (onceki !== -1)
                    verify(x.y > onceki.y, oge.objectName)
                onceki = x
            }
            sekmeyle(sira[0], true)  // and back with Shift+Tab
            keyClick(Qt.Key_Space)
            compare(hikaye.durum.kartBicimi, KartGorseli.Gonderi)
            sekmeyle(sira[1])
            keyClick(Qt.Key_Space)
            compare(hikaye.durum.kartBicimi, KartGorseli.Hikaye)
            hikaye.durum.kartBicimi = KartGorseli.Gonderi
            Metin.dilAyarla("tr")
        }

        function test_kisayollarKaydederVeKopyalar() {
            const kart = karttaBekle()
            const paylas = findChild(kart, "paylasDugmesi"), kaydet = findChild(kart, "kaydetDugmesi")
            const yer = [paylas.x, paylas.width, kaydet.x]
            keyClick(Qt.Key_C, Qt.ControlModifier)
            tryCompare(paylas, "text", Metin.t("kopyalandi"), 10000)
            compare([paylas.x, paylas.width, kaydet.x], yer)  // "Copied" moves no button
            const pencere = findChild(kart, "kayitPenceresi")
            const klasor = Deneme.klasorAgaci("kayit", [])
            pencere.onerilen = "file://" + klasor + "/kart.png"
            keyClick(Qt.Key_S, Qt.ControlModifier)
            tryCompare(pencere, "visible", true)
            // The offered file stands in the field, in its folder; Enter there saves it.
            const kayit = createTemporaryObject(casus, kok, { target: kart, signalName: "kaydedildi" })
            let alan = null
            tryVerify(() => (alan = PencereIci.dialogda(pencere, o => o.objectName === "fileNameTextField")) !== null)
            tryCompare(alan, "activeFocus", true)
            compare(alan.text, "kart.png")
            keyClick(Qt.Key_Return)
            tryCompare(pencere, "visible", false)
            kayit.wait(10000)
            compare(kayit.signalArguments[0][0], true)
            compare(kayit.signalArguments[0][1], klasor + "/kart.png")
            tryCompare(hikaye, "activeFocus", true)
        }

        // The question takes the keys: Left neither turns the page nor drops
        // the save; Escape closes it; Enter keeps the file.
        function test_uzerineYazSorusuTuslari() {
            const kart = karttaBekle()
            const soru = findChild(kart, "uzerineYazSorusu")
            const sayfa = hikaye.durum.sayfa
            soru.sor(Deneme.depo() + "/var.png")
            tryCompare(soru, "opened", true)
            keyClick(Qt.Key_Left)
            compare(hikaye.durum.sayfa, sayfa)
            verify(soru.visible)
            keyClick(Qt.Key_Escape)
            tryCompare(soru, "visible", false)
            tryCompare(hikaye, "activeFocus", true)

            const onay = createTemporaryObject(casus, kok, { target: soru, signalName: "onaylandi" })
            soru.sor(Deneme.depo() + "/var.png")
            tryCompare(soru, "opened", true)
            keyClick(Qt.Key_Return)
            tryCompare(soru, "visible", false)
            compare(onay.count, 0)
        }
    }
    Component {
        id: casus
        SignalSpy {}
    }

    Component {
        id: tarayiciBileseni
        AnaGorunum { anchors.fill: parent }
    }

    // F1 and "?" show the keys, Escape closes them and the focus comes back.
    TestCase {
        name: "TuslarPenceresi"
        when: windowShown

        function test_tuslarGosterilir_data() {
            return [{ tag: "F1", tus: Qt.Key_F1 }, { tag: "?", tus: Qt.Key_Question }]
        }
        function test_tuslarGosterilir(veri) {
            Ortam.uygulama = Deneme.uygulama(["orlivo", "--klasor", Deneme.depo()])
            Ortam.uygulama.yukle()
            tryCompare(Ortam.uygulama, "durum", Uygulama.Hazir, 60000)
            const hikaye = createTemporaryObject(hikayeBileseni, kok)
            tryCompare(hikaye, "activeFocus", true)
            const tuslar = findChild(hikaye, "tuslar")
            keyClick(veri.tus)
            tryCompare(tuslar, "opened", true)
            compare(tuslar.satirlar.length, 4)
            const sayfa = hikaye.durum.sayfa
            keyClick(Qt.Key_Right)  // the story waits beneath
            compare(hikaye.durum.sayfa, sayfa)
            keyClick(Qt.Key_Escape)
            tryCompare(tuslar, "visible", false)
            tryCompare(hikaye, "activeFocus", true)
        }
    }

    // The browser by keys: Tab from the window walks the sidebar's pages in
    // order, space opens one, Ctrl+F goes to a page's filter, F1 shows the keys.
    TestCase {
        name: "TarayiciTuslari"
        when: windowShown

        function test_sekmeVeKisayollar() {
            Ortam.uygulama = Deneme.uygulama(["orlivo", "--tum", "--klasor", Deneme.depo()])
            Ortam.uygulama.yukle()
            tryCompare(Ortam.uygulama, "durum", Uygulama.Hazir, 60000)
            const tarayici = createTemporaryObject(tarayiciBileseni, kok)
            tarayici.forceActiveFocus()
            const bolumler = ["kisiler", "gruplar", "zaman", "arama", "kesfet"]
            tryVerify(() => findChild(tarayici, "bolum_kisiler") !== null)
            for (const b of bolumler) {
                keyClick(Qt.Key_Tab)
                verify(findChild(tarayici, "bolum_" + b).activeFocus, b)
            }
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(findChild(tarayici, "bolum_arama").activeFocus)
            keyClick(Qt.Key_Return)  // Enter does what space does
            compare(tarayici.bolum, "arama")
            keyClick(Qt.Key_F, Qt.ControlModifier)
            tryVerify(() => tarayici.Window.activeFocusItem && tarayici.Window.activeFocusItem.toString().startsWith("MetinAlani"))

            // The heat map's table, once chosen, is there again after another page.
            tarayici.bolum = "zaman"
            tryVerify(() => findChild(tarayici, "haritaTablo") !== null)
            findChild(tarayici, "haritaTablo").sec(1)
            tarayici.bolum = "kisiler"
            tarayici.bolum = "zaman"
            tryVerify(() => findChild(tarayici, "haritaTablo") !== null)
            compare(findChild(tarayici, "haritaTablo").secili, 1)

            keyClick(Qt.Key_Escape)
            tarayici.forceActiveFocus()
            const tuslar = findChild(tarayici, "tuslar")
            keyClick(Qt.Key_F1)
            tryCompare(tuslar, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(tuslar, "visible", false)
        }

        // Ctrl+F on the pages of ranked cards opens a whole list with its
        // filter focused: the focused card's, else the first; the time page,
        // with nothing to filter, says so.
        function test_ctrlF_data() {
            return [
                { tag: "kisiler", kart: -1, baslik: "En çok yazıştığın" },
                { tag: "kisiler, odaktaki kart", kart: 1, baslik: "Sana en çok yazan" },
                { tag: "gruplar", kart: -1, baslik: "" },
                { tag: "zaman", kart: -1, baslik: "" }
            ]
        }
        function test_ctrlF(d) {
            Ortam.uygulama = Deneme.uygulama(["orlivo", "--tum", "--klasor", Deneme.depo()])
            Ortam.uygulama.yukle()
            tryCompare(Ortam.uygulama, "durum", Uygulama.Hazir, 60000)
            const tarayici = createTemporaryObject(tarayiciBileseni, kok)
            tarayici.bolum = d.tag.split(",")[0]
            tryVerify(() => tarayici.bolunmusSayfa()?.icerikGorunur === true)
            tarayici.forceActiveFocus()
            if (tarayici.bolum === "zaman") {
                const not = findChild(tarayici, "filtreYok")
                keyClick(Qt.Key_F, Qt.ControlModifier)
                tryCompare(not, "visible", true)
                verify(tarayici.activeFocus)
                return
            }
            const izgara = findChild(tarayici, "kartIzgarasi")
            const satir = findChild(izgara.children[Math.max(0, d.kart)], "kartSatiri")
            if (d.kart >= 0) satir.forceActiveFocus()
            keyClick(Qt.Key_F, Qt.ControlModifier)
            let filtre = null
            tryVerify(() => (filtre = tarayici.Window.activeFocusItem) && filtre.objectName === "filtre")
            const baslik = filtre.parent.children[0].text
            compare(baslik, d.baslik || izgara.children[0].baslik)
            keyClick(Qt.Key_A)
            compare(filtre.text, "a")
            keyClick(Qt.Key_F, Qt.ControlModifier)  // the open sheet's own
            compare(filtre.selectedText, "a")
            keyClick(Qt.Key_Escape)
            tryVerify(() => tarayici.Window.activeFocusItem !== filtre)
            if (d.kart < 0) return
            // Closed, the sheet gives the focus back to the row; Enter there
            // opens its detail, and Escape brings the focus back again.
            tryVerify(() => satir.activeFocus)
            const ayrinti = findChild(tarayici, "ayrinti")
            keyClick(Qt.Key_Return)
            tryCompare(ayrinti, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(ayrinti, "visible", false)
            tryVerify(() => satir.activeFocus)
        }
    }
}
