// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// The root of the statistics browser: the sample banner, then loading, the
// error, or the sidebar with the chosen page and the detail sheet. Ctrl+1 to
// Ctrl+5 choose the sidebar's pages; Ctrl+F goes to the page's filter.
Rectangle {
    id: kok
    property string bolum: "kisiler"   // the sidebar's selection
    // The pages in the order of Ctrl+1 to Ctrl+5, as the sidebar lists them.
    readonly property list<string> bolumler: ["kisiler", "gruplar", "zaman", "arama", "kesfet"]

    color: Renk.palet.window
    // The window starts with the focus here, so that Tab reaches the first control.
    focus: true
    Keys.onPressed: olay => olay.accepted = Odak.sekme(kok, olay) || Odak.enter(kok, olay) || tuslar.tusaBak(olay)

    // Built once per analysis and per load; the pages only read them.
    Tarayici { id: sonuclar; uygulama: Ortam.uygulama }
    Bulucu { id: bulma; uygulama: Ortam.uygulama }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        OrnekSeridi {
            visible: Ortam.uygulama.ornek
            Layout.fillWidth: true
        }
        OrnekSeridi {
            objectName: "atlananYedekler"
            metin: Ortam.uygulama.atlananYedekler
            visible: metin !== ""
            Layout.fillWidth: true
        }
        Yukleyici {
            id: govde
            Layout.fillWidth: true
            Layout.fillHeight: true
            bilesen: Ortam.uygulama.durum === Uygulama.Hazir ? bolunmus
                           : Ortam.uygulama.anahtarSorulur ? anahtarSorusu
                           : Ortam.uygulama.durum !== Uygulama.Hata ? yukleniyor
                           : Ortam.uygulama.karsilama ? karsilama
                           : Ortam.uygulama.hataTuru === "kimSensin" ? kimSensin : hata
        }
    }

    Component {
        id: yukleniyor
        YukleniyorGorunum { objectName: "yukleniyor"; adim: Ortam.uygulama.yukleniyorMetni }
    }
    Component {
        id: hata
        HataGorunum { objectName: "hata" }
    }
    Component {
        id: kimSensin
        KimSensinKarti { objectName: "kimSensin"; turkce: true }
    }
    Component {
        id: karsilama
        KarsilamaGorunum { objectName: "karsilama"; turkce: true }
    }
    Component {
        id: anahtarSorusu
        AnahtarSorusu { objectName: "anahtarSorusu"; turkce: true }
    }
    Component {
        id: bolunmus
        SplitView {
            objectName: "bolunmus"
            readonly property Item sayfa: sayfaYukleyici.item
            orientation: Qt.Horizontal
            handle: Rectangle {
                implicitWidth: 1
                color: Renk.ayirici
            }
            YanCubuk {
                objectName: "yanCubuk"
                bolum: kok.bolum
                kisayollari: kok.bolumler
                onSecildi: b => kok.bolum = b
                SplitView.minimumWidth: 200
                SplitView.preferredWidth: 220
                SplitView.maximumWidth: 260
            }
            ColumnLayout {
                spacing: 0
                SplitView.fillWidth: true
                AracCubugu {
                    objectName: "aracCubugu"
                    // Common groups and explore use today's memberships and all messages.
                    donemeBagli: kok.bolum !== "arama" && kok.bolum !== "kesfet"
                    Layout.fillWidth: true
                }
                // A section's page is made anew each time it is chosen.
                Yukleyici {
                    id: sayfaYukleyici
                    objectName: "sayfa"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    bilesen: ({ gruplar: gruplar, zaman: zaman, arama: arama,
                                        kesfet: kesfet })[kok.bolum] ?? kisiler

                    Component { id: kisiler; KisilerSayfasi { tarayici: sonuclar } }
                    Component { id: gruplar; GruplarSayfasi { tarayici: sonuclar } }
                    Component {
                        id: zaman
                        ZamanSayfasi {
                            tarayici: sonuclar
                            tablo: kok.isiTablosu
                            onTabloChanged: kok.isiTablosu = tablo
                        }
                    }
                    Component { id: arama; OrtakGruplarSayfasi { bulucu: bulma } }
                    Component { id: kesfet; KesfetSayfasi { bulucu: bulma } }
                }
            }
        }
    }
    // Shortcuts wait while a sheet is open; the sheets have their own.
    Repeater {
        model: kok.bolumler
        Item {
            id: kisayol
            required property string modelData
            required property int index
            Shortcut {
                enabled: Ortam.uygulama.durum === Uygulama.Hazir
                sequence: "Ctrl+" + (kisayol.index + 1)
                onActivated: kok.bolum = kisayol.modelData
            }
        }
    }
    Shortcut {
        enabled: Ortam.uygulama.durum === Uygulama.Hazir
        sequence: "Ctrl+F"  // StandardKey.Find on every desktop Orlivo runs on
        onActivated: kok.bolunmusSayfa()?.filtreyeOdaklan?.()
    }
    function bolunmusSayfa() { return govde.item?.sayfa ?? null }

    // The heat map's map or table, as last chosen: pages are made anew, the choice holds for the run.
    property bool isiTablosu: false

    TuslarPenceresi {
        id: tuslar
        baslik: "Tuşlar"
        satirlar: [
            { tus: "Tab, Shift+Tab", ne: "Denetimler arasında gez" },
            { tus: "Ctrl+1 … Ctrl+5", ne: "Kenar çubuğundaki sayfalar" },
            { tus: "Ctrl+F", ne: "Sayfanın ya da listenin filtresine git" },
            { tus: "Enter, boşluk", ne: "Seçili satırı ya da düğmeyi aç" },
            { tus: "Esc", ne: "Açık pencereyi kapat" },
            { tus: "F1, ?", ne: "Bu tuşlar" }
        ]
    }

    AyrintiPenceresi {
        id: ayrinti
        objectName: "ayrinti"
        tarayici: sonuclar
    }
    Connections {
        target: Ortam.uygulama
        function onSecimDegisti() {
            const s = Ortam.uygulama.secim
            if (s.gecerli && !ayrinti.opened) ayrinti.ac(s)
        }
    }
}
