// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Orlivo
import OrlivoDeneme

// The window: its title, sizes by mode, its root view and the first load.
Item {
    Component {
        id: pencereYapici
        Ana {}
    }

    TestCase {
        name: "Ana"

        function test_pencere_data() {
            return [
                { tag: "recap", argumanlar: [], en: 760, boy: 900, enAz: 520, boyAz: 660, kok: "RecapKok" },
                { tag: "tum", argumanlar: ["--tum"], en: 980, boy: 900, enAz: 980, boyAz: 680, kok: "AnaGorunum" },
            ]
        }

        function test_pencere(veri) {
            var u = Deneme.uygulama(veri.argumanlar.concat(["--klasor", Deneme.hataliKlasor("bulunamadi")]))
            Ortam.uygulama = u
            var p = createTemporaryObject(pencereYapici, null)
            verify(p)
            compare(p.title, "Orlivo")
            compare(p.width, veri.en)
            compare(p.height, veri.boy)
            compare(p.minimumWidth, veri.enAz)
            compare(p.minimumHeight, veri.boyAz)
            var icerik = findChild(p.contentItem, "icerik")
            verify(String(icerik.item).startsWith(veri.kok))
            tryCompare(icerik.item, "width", p.width)
            tryCompare(icerik.item, "height", p.height)
            // The first load starts once the content is there.
            verify(u.durum === Uygulama.Yukleniyor && u.yukleniyorMetni !== "Başlıyor" || u.durum === Uygulama.Hata)
            tryCompare(u, "hataTuru", "bulunamadi", 20000)
        }
    }
}
