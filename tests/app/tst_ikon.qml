// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Orlivo

// The icon item: the glyph of its symbol name, turned round right to left
// only for symbols that follow the reading direction.
Item {
    id: kap
    Component {
        id: ikonlar
        Item {
            property alias ileri: ileri
            property alias sag: sag
            LayoutMirroring.childrenInherit: true
            Ikon { id: ileri; ad: "chevron.forward"; boyut: 20; renk: "red" }
            Ikon { id: sag; ad: "chevron.right" }
        }
    }

    TestCase {
        name: "Ikon"

        function test_yon() {
            var k = createTemporaryObject(ikonlar, kap)
            compare(k.ileri.text, Ikonlar.glyph("chevron.forward"))
            compare(k.ileri.font.family, Ikonlar.aile)
            compare(k.ileri.font.pixelSize, 20)
            compare(k.ileri.color, Qt.color("red"))
            verify(!k.ileri.aynali)
            k.LayoutMirroring.enabled = true
            verify(k.ileri.aynali)
            verify(!k.sag.aynali)
        }
    }
}
