import QtQuick
import QtQuick.Layouts
import Orlivo

// One page of the story in its card: the page's gradient and its parts top
// to bottom, styled by page and role. The parts fade in and rise into place
// each time the page is shown.
Item {
    id: gorunum
    required property string sayfa
    required property HikayeModeli modeli
    required property RecapDurumu durum
    property bool gorundu: false

    readonly property var metinler: modeli.sayfa(sayfa, durum.adlariGizle)
    readonly property var renkler: modeli.renkler(sayfa)

    // Text styles (title 2 = 17, title 3 = 15, title = 22, callout = 12,
    // caption 2 = 10), then what each page sets differently.
    readonly property var rolStili: ({
        "baslik": { boyut: 17, agirlik: Font.DemiBold, opaklik: 0.9 },
        "buyuk": { boyut: 52, agirlik: Font.ExtraBold, kucul: 0.4, satir: 2 },
        "sayac": { boyut: 80, agirlik: Font.Black, kucul: 0.5, satir: 1 },
        "ikinci": { boyut: 17, agirlik: Font.Bold },
        "alt": { boyut: 15, agirlik: Font.DemiBold },
        "kucuk": { boyut: 12, opaklik: 0.8 },
        "dipnot": { boyut: 10, opaklik: 0.6 },
        "ikon": { boyut: 54 }
    })
    readonly property var sayfaStili: ({
        "giris": { "buyuk": { boyut: 54, kucul: 1, satir: 0, satirYaklastir: 6 },
                   "alt": { opaklik: 0.85 }, "kucuk": { agirlik: Font.Medium, opaklik: 1 } },
        "toplam": { "ikinci": { boyut: 22 } },
        "birinci": { "alt": { opaklik: 0.9 } },
        "ilk5": { "baslik": { boyut: 40, agirlik: Font.ExtraBold, opaklik: 1 } },
        "grup": { "buyuk": { boyut: 46 } },
        "gun": { "buyuk": { boyut: 58, agirlik: Font.Black, kucul: 0.5, satir: 1 } },
        "medya": { "baslik": { boyut: 38, agirlik: Font.ExtraBold, opaklik: 1 } },
        "hizli": { "ikon": { boyut: 50 }, "buyuk": { boyut: 50 } },
        "cevabim": { "ikon": { boyut: 50 }, "buyuk": { boyut: 80, agirlik: Font.Black, kucul: 0.5, satir: 1 } },
        "baslat": { "buyuk": { boyut: 96, agirlik: Font.Black, kucul: 1, satir: 1 } },
        "yeni": { "baslik": { boyut: 40, agirlik: Font.ExtraBold, opaklik: 1 },
                  "alt": { agirlik: Font.Normal, opaklik: 0.85 } },
        "kisilik": { "ikon": { boyut: 64 }, "buyuk": { boyut: 50, agirlik: Font.Black, kucul: 0.5 } },
        "bos": { "ikinci": { boyut: 17 } }
    })
    function stil(rol) {
        return Object.assign({ boyut: 13, agirlik: Font.Normal, opaklik: 1, kucul: 1, satir: 0, satirYaklastir: 0 },
                             rolStili[rol], (sayfaStili[sayfa] || {})[rol])
    }

    Golge {
        anchors.fill: parent
        anchors.topMargin: 10
        anchors.bottomMargin: -10
    }
    Zemin {
        anchors.fill: parent
        bas: gorunum.renkler[0]
        son: gorunum.renkler[1]
        yaricap: 28
    }

    Loader {
        anchors.fill: parent
        sourceComponent: gorunum.sayfa === "kart" ? kartBileseni : sutunBileseni
    }

    Component {
        id: kartBileseni
        KartSayfasi {
            modeli: gorunum.modeli
            durum: gorunum.durum
            metinler: gorunum.metinler
        }
    }

    Component {
        id: sutunBileseni
        Item {
            ColumnLayout {
                id: sutun
                x: 36
                width: parent.width - 72
                height: parent.height - 72
                spacing: 18
                opacity: 0
                transform: Translate { id: kayma; y: 24 }
                y: 36

                Repeater {
                    model: gorunum.metinler.parcalar || []
                    Loader {
                        required property var modelData
                        readonly property var parca: modelData
                        Layout.fillWidth: true
                        Layout.fillHeight: parca.rol === "bosluk"
                        sourceComponent: parca.rol === "bosluk" ? bosluk
                                       : parca.rol === "ikon" ? simge
                                       : parca.rol === "sayac" ? sayac
                                       : parca.rol === "satirlar" ? satirlar
                                       : parca.rol === "sutunlar" ? sutunlar
                                       : yazi
                    }
                }

                SequentialAnimation {
                    running: true
                    PauseAnimation { duration: 100 }
                    ParallelAnimation {
                        NumberAnimation { target: sutun; property: "opacity"; to: 1; duration: 600; easing.type: Easing.OutCubic }
                        NumberAnimation { target: kayma; property: "y"; to: 0; duration: 600; easing.type: Easing.OutCubic }
                    }
                    ScriptAction { script: gorunum.gorundu = true }
                }
            }
        }
    }

    Component { id: bosluk; Item {} }
    Component {
        id: simge
        Item {
            readonly property var s: gorunum.stil("ikon")
            implicitHeight: s.boyut
            Ikon { ad: parent.parent.parca.metin; boyut: parent.s.boyut; renk: "white" }
        }
    }
    Component {
        id: yazi
        RecapMetni {
            readonly property var parca: parent.parca
            readonly property var s: gorunum.stil(parca.rol)
            metin: parca.metin
            ikon: parca.ikon
            boyut: s.boyut
            agirlik: s.agirlik
            opaklik: s.opaklik
            kucul: s.kucul
            satir: s.satir
            satirYaklastir: s.satirYaklastir
        }
    }
    Component {
        id: sayac
        SayacMetni {
            readonly property var parca: parent.parca
            readonly property var s: gorunum.stil("sayac")
            hedef: parca.sayi
            bicim: gorunum.modeli.tamsayi
            boyut: s.boyut
            agirlik: s.agirlik
            kucul: s.kucul
            satir: 1
        }
    }
    Component {
        id: satirlar
        ColumnLayout {
            spacing: 6
            Repeater {
                model: gorunum.metinler.satirlar
                Loader {
                    required property var modelData
                    Layout.fillWidth: true
                    sourceComponent: gorunum.sayfa === "yeni" ? yeniSatiri : siraSatiri
                }
            }
        }
    }
    Component { id: siraSatiri; SiraSatiri { veri: parent.modelData } }
    Component { id: yeniSatiri; YeniSatiri { veri: parent.modelData } }
    Component {
        id: sutunlar
        RowLayout {
            spacing: 18
            Repeater {
                model: gorunum.metinler.sutunlar
                MedyaSutunu {
                    required property var modelData
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    baslik: modelData.baslik
                    satirlar: modelData.satirlar
                }
            }
        }
    }
}
