// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Orlivo
import OrlivoDeneme

// The first start: the welcome where nothing was found and no folder was
// chosen, the error for a chosen folder, and the folder dialog's "Open".
Item {
    id: kap
    width: 760
    height: 900

    Component {
        id: kokYapici
        RecapKok { anchors.fill: parent }
    }
    Component {
        id: seciciYapici
        KlasorSecici {}
    }
    Component {
        id: metinYapici
        TextEdit { width: 460; wrapMode: Text.Wrap; readOnly: true; font.pixelSize: 14 }
    }
    Component {
        id: acilamayanYapici
        AcilamayanKlasor { width: 400 }
    }

    TestCase {
        name: "Karsilama"
        when: windowShown

        function yuklenmis(argumanlar) {
            const u = Deneme.uygulama(argumanlar)
            Ortam.uygulama = u
            const kok = createTemporaryObject(kokYapici, kap)
            u.yukle()
            tryCompare(u, "durum", Uygulama.Hata, 20000)
            return { u: u, kok: kok }
        }

        // Nothing at the client's place and nothing chosen: the welcome; a
        // chosen folder that fails: the error, naming that folder.
        function test_karsilamaYaDaHata_data() {
            return [
                { tag: "ilk açılış", argumanlar: [], karsilama: true },
                { tag: "seçilen klasör", argumanlar: ["--klasor", Deneme.hataliKlasor("bulunamadi")], karsilama: false },
                { tag: "okunamayan klasör", argumanlar: ["--klasor", Deneme.hataliKlasor("okunamadi")], karsilama: false },
            ]
        }
        function test_karsilamaYaDaHata(veri) {
            const k = yuklenmis(veri.argumanlar)
            compare(k.u.karsilama, veri.karsilama)
            compare(findChild(k.kok, "karsilama").active, veri.karsilama)
            const hata = findChild(k.kok, "hata")
            compare(hata.active, !veri.karsilama)
            if (!veri.karsilama)
                compare(findChild(hata.item, "klasor").text, "Klasör: " + veri.argumanlar[1])
        }

        function test_karsilamaMetinleriVeYollar() {
            const k = yuklenmis([])
            const ekran = findChild(k.kok, "karsilama").item
            compare(findChild(ekran, "ne").text, "Orlivo WhatsApp sohbetlerinden bir yıl özeti ve istatistikler çıkarır.")
            compare(findChild(ekran, "soz").text, "Hiçbir şey bu bilgisayardan çıkmaz, hiçbir mesaj metni okunmaz.")
            // Folders for the iPhone and the Mac, a file for Android and exports.
            const beklenen = { iphone: "klasorSecici", android: "dosyaSecici", disari: "dosyaSecici", mac: "klasorSecici" }
            for (const yol in beklenen) {
                const dugme = findChild(findChild(ekran, "yol_" + yol), "sec")
                const pencere = findChild(ekran, beklenen[yol])
                mouseClick(dugme)
                tryCompare(pencere, "visible", true)
                pencere.reject()
                tryCompare(pencere, "visible", false)
            }
        }

        // In Arabic a path inside a wrapped sentence keeps its order and
        // stays on one line: here the Mac folder, which at this width would
        // otherwise break after "Containers/".
        function test_yolSagdanSoladaBolunmez() {
            const dil = Metin.dil
            Metin.dilAyarla("ar")
            const yol = "~/Library/Group Containers/group.net.whatsapp.WhatsApp.shared"
            const alan = createTemporaryObject(metinYapici, kap, { text: Metin.t("yolMacNasil", [Metin.yalit(yol)]) })
            Metin.dilAyarla(dil)
            const bas = alan.text.indexOf("~")
            const son = alan.text.indexOf("shared") + 5   // its last letter
            verify(bas >= 0 && son > bas)
            verify(alan.lineCount > 1)
            compare(alan.positionToRectangle(bas).y, alan.positionToRectangle(son).y)
        }

        // A folder chosen after the welcome that fails is an error, no longer the welcome.
        function test_secilenKlasorHataOlur() {
            const k = yuklenmis([])
            verify(k.u.karsilama)
            k.u.klasorSec("file://" + Deneme.hataliKlasor("bulunamadi"))
            tryCompare(k.u, "durum", Uygulama.Hata, 20000)
            verify(!k.u.karsilama)
            verify(findChild(k.kok, "hata").active)
        }

        // By keys alone: Tab walks the buttons in reading order, space or
        // Enter on the last one opens the sample.
        function test_tuslarlaOrnek_data() {
            return [{ tag: "boşluk", tus: Qt.Key_Space }, { tag: "Enter", tus: Qt.Key_Return }]
        }
        function test_tuslarlaOrnek(veri) {
            const k = yuklenmis([])
            const ekran = findChild(k.kok, "karsilama").item
            const sira = ["iphone", "android", "disari", "mac"].map(y => findChild(findChild(ekran, "yol_" + y), "sec"))
                         .concat([findChild(ekran, "ornegiGoster")])
            for (const dugme of sira) {
                keyClick(Qt.Key_Tab)
                verify(dugme.activeFocus, dugme.text)
            }
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(sira[3].activeFocus)
            keyClick(Qt.Key_Tab)
            keyClick(veri.tus)
            verify(k.u.ornek)
            tryCompare(k.u, "durum", Uygulama.Hazir, 30000)
        }

        // No file manager answered: the folder is named and its path offered.
        function test_acilamayanKlasor() {
            const satir = createTemporaryObject(acilamayanYapici, kap, { yol: "/ev/veri" })
            compare(findChild(satir, "yoluKopyala").text, "Yolu kopyala")
            verify(satir.children[0].text.indexOf("/ev/veri") >= 0)
            mouseClick(findChild(satir, "yoluKopyala"))
            compare(findChild(satir, "yoluKopyala").text, "Kopyalandı")
        }

        function ogeBul(oge, kosul) {
            if (!oge) return null
            if (kosul(oge)) return oge
            for (let i = 0; i < oge.children.length; ++i) {
                const bulunan = ogeBul(oge.children[i], kosul)
                if (bulunan) return bulunan
            }
            return null
        }
        function satir(ad) {
            return ogeBul(kap.Overlay.overlay, o => o.objectName.startsWith("folderDialogDelegate") && o.fileName === ad)
        }

        // The real dialog: "Open" takes the folder the user is in, or the
        // one picked in its list; never a child that was only highlighted.
        function test_klasorPenceresininAcDugmesi_data() {
            return [
                { tag: "hemen aç", adimlar: [], secilen: "" },
                { tag: "çift tıkla, aç", adimlar: [["cift", "d1"]], secilen: "/d1" },
                { tag: "çift tıkla, alt klasörü seç", adimlar: [["cift", "d1"], ["tik", "Zeta"]], secilen: "/d1/Zeta" },
                { tag: "çift tıkla, ilk alt klasörü seç", adimlar: [["cift", "d1"], ["tik", "Library"]], secilen: "/d1/Library" },
                { tag: "Enter ile gir", adimlar: [["tus", Qt.Key_Down], ["tus", Qt.Key_Return]], secilen: "/d1" },
                { tag: "oklarla seç", adimlar: [["tus", Qt.Key_Down], ["tus", Qt.Key_Down]], secilen: "/d2" },
                // Keys alone: into d1, then Tab to "Open" and space.
                { tag: "yalnız tuşlar", adimlar: [["tus", Qt.Key_Down], ["tus", Qt.Key_Return], ["tus", Qt.Key_Tab],
                                                  ["tus", Qt.Key_Space]], secilen: "/d1", tuslarla: true },
                // Shift+Tab leaves "Open" again, to the list.
                { tag: "geri sekme", adimlar: [["tus", Qt.Key_Down], ["tus", Qt.Key_Return], ["tus", Qt.Key_Tab],
                                               ["tus", Qt.Key_Backtab], ["tus", Qt.Key_Down]], secilen: "/d1/Library" },
            ]
        }
        function test_klasorPenceresininAcDugmesi(veri) {
            const kok = Deneme.klasorAgaci("ac", ["d1/Library", "d1/Zeta", "d2"])
            const secici = createTemporaryObject(seciciYapici, kap, { currentFolder: "file://" + kok })
            const kabul = createTemporaryObject(casusYapici, kap, { target: secici, signalName: "accepted" })
            secici.open()
            tryVerify(() => satir("d1") !== null)
            wait(50)
            for (const [ne, deger] of veri.adimlar) {
                if (ne === "tus") keyClick(deger)
                else {
                    tryVerify(() => satir(deger) !== null)
                    if (ne === "cift") mouseDoubleClickSequence(satir(deger))
                    else mouseClick(satir(deger))
                }
                wait(50)
            }
            if (!veri.tuslarla) {
                const ac = ogeBul(kap.Overlay.overlay, o => o.text === "Open" && o.clicked !== undefined)
                verify(ac)
                mouseClick(ac)
            }
            compare(kabul.count, 1)
            compare(secici.selectedFolder.toString(), "file://" + kok + veri.secilen)
        }
    }

    Component {
        id: casusYapici
        SignalSpy {}
    }
}
