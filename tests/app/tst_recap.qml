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
            tryCompare(kok.uygulama, "durum", "hazir", 60000)
        }

        function init() {
            hikaye = createTemporaryObject(hikayeBileseni, kok, { uygulama: kok.uygulama })
            verify(hikaye)
            verify(hikaye.sayfalar.length >= 9)
            tryCompare(hikaye, "activeFocus", true)
        }

        function cleanup() {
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
            tryCompare(bos, "durum", "hazir", 60000)
            hikaye.uygulama = bos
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
            compare(kart.kartVerisi, hikaye.modeli.kart(false, false))

            mouseClick(findChild(hikaye, "adlariGizleDugmesi"))
            compare(kart.kartVerisi, hikaye.modeli.kart(true, true))
        }
    }
}
