import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// The root of the statistics browser: the sample banner, then loading, the
// error, or the sidebar with the chosen page and the detail sheet. Ctrl+1 to
// Ctrl+5 choose the sidebar's pages; Ctrl+F goes to the page's filter.
Rectangle {
    id: kok
    readonly property Uygulama uygulama: Ortam.uygulama
    property string bolum: "kisiler"   // the sidebar's selection
    readonly property var bolumler: ["kisiler", "gruplar", "zaman", "arama", "kesfet"]

    color: Renk.palet.window

    // Built once per analysis and per load; the pages only read them.
    Tarayici { id: sonuclar; uygulama: kok.uygulama }
    Bulucu { id: bulma; uygulama: kok.uygulama }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        OrnekSeridi {
            visible: kok.uygulama.ornek
            Layout.fillWidth: true
        }
        Loader {
            id: govde
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: kok.uygulama.durum === Uygulama.Hazir ? bolunmus
                           : kok.uygulama.durum === Uygulama.Hata ? hata : yukleniyor
        }
    }

    Component {
        id: yukleniyor
        YukleniyorGorunum { objectName: "yukleniyor"; adim: kok.uygulama.yukleniyorMetni }
    }
    Component {
        id: hata
        HataGorunum { objectName: "hata"; uygulama: kok.uygulama }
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
                uygulama: kok.uygulama
                bolum: kok.bolum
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
                    uygulama: kok.uygulama
                    // Common groups and explore use today's memberships and all messages.
                    donemeBagli: kok.bolum !== "arama" && kok.bolum !== "kesfet"
                    Layout.fillWidth: true
                }
                // A section's page is made anew each time it is chosen.
                Loader {
                    id: sayfaYukleyici
                    objectName: "sayfa"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    sourceComponent: ({ gruplar: gruplar, zaman: zaman, arama: arama,
                                        kesfet: kesfet })[kok.bolum] ?? kisiler
                }
            }
        }
    }
    // Shortcuts wait while a sheet is open; the sheets have their own.
    Repeater {
        model: kok.bolumler
        Item {
            required property string modelData
            required property int index
            Shortcut {
                enabled: kok.uygulama.durum === Uygulama.Hazir
                sequence: "Ctrl+" + (index + 1)
                onActivated: kok.bolum = modelData
            }
        }
    }
    Shortcut {
        enabled: kok.uygulama.durum === Uygulama.Hazir
        sequences: [StandardKey.Find]
        onActivated: bolunmusSayfa()?.filtreyeOdaklan?.()
    }
    function bolunmusSayfa() { return govde.item?.sayfa ?? null }

    Component { id: kisiler; KisilerSayfasi { uygulama: kok.uygulama; tarayici: sonuclar } }
    Component { id: gruplar; GruplarSayfasi { uygulama: kok.uygulama; tarayici: sonuclar } }
    Component { id: zaman; ZamanSayfasi { uygulama: kok.uygulama; tarayici: sonuclar } }
    Component { id: arama; OrtakGruplarSayfasi { uygulama: kok.uygulama; bulucu: bulma } }
    Component { id: kesfet; KesfetSayfasi { uygulama: kok.uygulama; bulucu: bulma } }

    AyrintiPenceresi {
        id: ayrinti
        objectName: "ayrinti"
        uygulama: kok.uygulama
        tarayici: sonuclar
    }
    Connections {
        target: kok.uygulama
        function onSecimDegisti() {
            const s = kok.uygulama.secim
            if (s && !ayrinti.opened) ayrinti.ac(s)
        }
    }
}
