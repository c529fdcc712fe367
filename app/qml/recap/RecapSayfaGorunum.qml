// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlivo

// One page of the story in its card: the page's gradient and its parts top
// to bottom, styled by page and role, with the page's picture. The parts fade
// in and rise into place each time the page is shown, then the numbers count
// up and the picture grows (`ilerleme`); with reduced motion the page shows
// its final frame at once.
Item {
    id: gorunum
    required property string sayfa
    required property HikayeModeli modeli
    required property RecapDurumu durum
    property bool gorundu: Hareket.azalt
    // 0..1: how far the count-ups and the picture have come.
    property real ilerleme: Hareket.azalt ? 1 : 0

    readonly property sayfaIcerigi metinler: modeli.sayfa(sayfa, durum.adlariGizle)
    readonly property sayfaZemini zemin: modeli.zemin(sayfa)

    // Each role's text style, then what each page sets differently: tables of
    // JavaScript objects, merged by stil().
    readonly property var rolStili: ({
        "baslik": { boyut: Yazi.title2, agirlik: Font.DemiBold, opaklik: 0.9 },
        "buyuk": { boyut: 52, agirlik: Font.ExtraBold, kucul: 0.4, satir: 2 },
        "sayac": { boyut: 80, agirlik: Font.Black, kucul: 0.5, satir: 1 },
        "ikinci": { boyut: Yazi.title2, agirlik: Font.Bold },
        "alt": { boyut: Yazi.title3, agirlik: Font.DemiBold },
        "kucuk": { boyut: Yazi.callout, opaklik: 0.8 },
        "dipnot": { boyut: Yazi.caption2, opaklik: 0.6 },
        "karsi": { boyut: Yazi.callout, agirlik: Font.DemiBold, opaklik: 0.95 },
        "ikon": { boyut: 54 }
    })
    readonly property var sayfaStili: ({
        // The title keeps its own line break; a line too long shrinks.
        "giris": { "buyuk": { boyut: 54, kucul: 0.5, satir: 0, kaydir: false, satirYaklastir: 6 },
                   "alt": { opaklik: 0.85 }, "kucuk": { agirlik: Font.Medium, opaklik: 1 } },
        "toplam": { "ikinci": { boyut: Yazi.title } },
        "birinci": { "alt": { opaklik: 0.9 } },
        "ilk5": { "baslik": { boyut: 40, agirlik: Font.ExtraBold, opaklik: 1 } },
        "grup": { "buyuk": { boyut: 46 } },
        "gun": { "buyuk": { boyut: 58, agirlik: Font.Black, kucul: 0.5, satir: 1 } },
        "medya": { "baslik": { boyut: 38, agirlik: Font.ExtraBold, opaklik: 1 } },
        "hizli": { "ikon": { boyut: 50 }, "buyuk": { boyut: 50 } },
        "cevabim": { "ikon": { boyut: 50 }, "buyuk": { boyut: 80, agirlik: Font.Black, kucul: 0.5, satir: 1 } },
        // The share counts up with its bar.
        "baslat": { "buyuk": { boyut: 96, agirlik: Font.Black, kucul: 1, satir: 1, sayar: true } },
        "yeni": { "baslik": { boyut: 40, agirlik: Font.ExtraBold, opaklik: 1 },
                  "alt": { agirlik: Font.Normal, opaklik: 0.85 } },
        "kisilik": { "ikon": { boyut: 168, rozet: true }, "buyuk": { boyut: 50, agirlik: Font.Black, kucul: 0.5 } }
    })
    function stil(rol: string): var {
        const s = Object.assign({ boyut: Yazi.body, agirlik: Font.Normal, opaklik: 1, kucul: 1, satir: 0, satirYaklastir: 0,
                                  sayar: false, rozet: false },
                                rolStili[rol], (sayfaStili[sayfa] || {})[rol])
        if (s.kaydir === undefined) s.kaydir = s.satir !== 1   // one-line texts shrink instead
        return s
    }

    Golge {
        anchors.fill: parent
        anchors.topMargin: 10
        anchors.bottomMargin: -10
    }
    Zemin {
        anchors.fill: parent
        bas: gorunum.zemin.bas
        son: gorunum.zemin.son
        yaricap: 28
    }

    // Repeaters of one rather than Loaders, which in Qt 6.4 cannot create
    // bound components; what they make fills their parent as a Loader's would.
    Repeater {
        model: 1
        delegate: gorunum.sayfa === "kart" ? kartBileseni : sutunBileseni
    }

    Component {
        id: kartBileseni
        KartSayfasi {
            width: gorunum.width
            height: gorunum.height
            modeli: gorunum.modeli
            durum: gorunum.durum
            metinler: gorunum.metinler
        }
    }

    Component {
        id: sutunBileseni
        Item {
            width: gorunum.width
            height: gorunum.height
            transform: Translate { id: kayma; y: Hareket.azalt ? 0 : 24 }
            SiganSutun {
                id: sutun
                kenar: 36
                spacing: 18
                opacity: Hareket.azalt ? 1 : 0

                // A page without flexible space sits in the middle of the card.
                readonly property bool ortala: !gorunum.metinler.iceriyor("bosluk")
                Item { Layout.fillHeight: sutun.ortala; visible: sutun.ortala }
                Repeater {
                    model: gorunum.metinler.parcalar
                    Item {
                        id: parcaYeri
                        required property sayfaParcasi modelData
                        readonly property sayfaParcasi parca: modelData
                        readonly property var s: gorunum.stil(parca.rol)   // a merged JavaScript object
                        readonly property Item oge: icerik.count > 0 ? icerik.itemAt(0) : null
                        Layout.fillWidth: true
                        Layout.fillHeight: parca.rol === "bosluk"
                        implicitWidth: oge ? oge.implicitWidth : 0
                        implicitHeight: oge ? oge.implicitHeight : 0
                        // Sized once made, as a Loader sizes its item.
                        Repeater {
                            id: icerik
                            model: 1
                            onItemAdded: (_, oge) => {
                                oge.width = Qt.binding(() => parcaYeri.width)
                                oge.height = Qt.binding(() => parcaYeri.height)
                            }
                            delegate: parcaYeri.parca.rol === "bosluk" ? bosluk
                                    : parcaYeri.parca.rol === "ikon" ? simge
                                    : parcaYeri.parca.rol === "sayac" ? sayac
                                    : parcaYeri.parca.rol === "satirlar" ? satirlar
                                    : parcaYeri.parca.rol === "sutunlar" ? sutunlar
                                    : parcaYeri.parca.rol === "yillar" ? yillar
                                    : parcaYeri.parca.rol === "resim" ? resim
                                    : yazi
                        }

                        Component { id: bosluk; Item {} }
                        Component {
                            id: satirlar
                            ColumnLayout {
                                spacing: 8   // each row has 4 above and below
                                Repeater {
                                    model: gorunum.metinler.satirlar
                                    delegate: gorunum.sayfa === "yeni" ? yeniSatiri : siraSatiri
                                }
                                Component {
                                    id: siraSatiri
                                    Ilk5Satiri {
                                        required property recapSatiri modelData
                                        Layout.fillWidth: true
                                        veri: modelData
                                        ilerleme: gorunum.ilerleme
                                        renk: gorunum.zemin.son
                                    }
                                }
                                Component {
                                    id: yeniSatiri
                                    YeniSatiri {
                                        required property recapSatiri modelData
                                        Layout.fillWidth: true
                                        veri: modelData
                                    }
                                }
                            }
                        }
                        Component {
                            id: sutunlar
                            RowLayout {
                                spacing: 18
                                Repeater {
                                    model: gorunum.metinler.sutunlar
                                    MedyaSutunu {
                                        required property recapSutunu modelData
                                        Layout.alignment: Qt.AlignTop
                                        Layout.fillWidth: true
                                        sutun: modelData
                                        ilerleme: gorunum.ilerleme
                                    }
                                }
                            }
                        }
                        Component {
                            id: simge
                            Item {
                                implicitHeight: parcaYeri.s.boyut
                                Ikon { visible: !parcaYeri.s.rozet; anchors.left: parent.left; ad: parcaYeri.parca.metin; boyut: parcaYeri.s.boyut; renk: RecapTema.metin }
                                // The personality's symbol is the page's picture.
                                KisilikRozeti {
                                    objectName: "kisilikRozeti"
                                    visible: parcaYeri.s.rozet
                                    anchors.left: parent.left
                                    width: parcaYeri.s.boyut
                                    ad: parcaYeri.parca.metin
                                    ilerleme: gorunum.ilerleme
                                }
                            }
                        }
                        Component {
                            id: resim
                            SayfaResmi {
                                sayfa: gorunum.sayfa
                                veri: gorunum.metinler.resim
                                ilerleme: gorunum.ilerleme
                                renk: gorunum.zemin.son
                                modeli: gorunum.modeli
                            }
                        }
                        Component {
                            id: yazi
                            RecapMetni {
                                metin: parcaYeri.s.sayar && gorunum.ilerleme < 1
                                       ? gorunum.modeli.yuzde(gorunum.metinler.resim.pay * gorunum.ilerleme) : parcaYeri.parca.metin
                                ikon: parcaYeri.parca.ikon
                                boyut: parcaYeri.s.boyut
                                agirlik: parcaYeri.s.agirlik
                                opaklik: parcaYeri.s.opaklik
                                kucul: parcaYeri.s.kucul
                                satir: parcaYeri.s.satir
                                kaydir: parcaYeri.s.kaydir
                                satirYaklastir: parcaYeri.s.satirYaklastir
                            }
                        }
                        Component {
                            id: sayac
                            SayacMetni {
                                objectName: "sayac"
                                hedef: parcaYeri.parca.sayi
                                son: parcaYeri.parca.metin
                                ilerleme: gorunum.ilerleme
                                modeli: gorunum.modeli
                                boyut: parcaYeri.s.boyut
                                agirlik: parcaYeri.s.agirlik
                                kucul: parcaYeri.s.kucul
                                satir: 1
                            }
                        }
                        // An empty year offers the earlier years that have messages.
                        Component {
                            id: yillar
                            ColumnLayout {
                                visible: gorunum.modeli.oncekiYillar.length > 0
                                spacing: 10
                                Text {
                                    Layout.fillWidth: true
                                    text: parcaYeri.parca.metin
                                    color: RecapTema.metin
                                    opacity: 0.85
                                    font.pixelSize: Yazi.title3
                                    horizontalAlignment: Text.AlignLeft
                                    wrapMode: Text.Wrap
                                }
                                Flow {
                                    objectName: "oncekiYillar"
                                    Layout.fillWidth: true
                                    spacing: 8
                                    Repeater {
                                        model: Math.min(gorunum.modeli.oncekiYillar.length, 6)
                                        RecapDugmesi {
                                            id: yilDugmesi
                                            required property int index
                                            readonly property int yil: gorunum.modeli.oncekiYillar[index]
                                            ana: true
                                            yaricap: height / 2
                                            focusPolicy: Qt.NoFocus
                                            padding: 7
                                            horizontalPadding: 16
                                            font.weight: Font.DemiBold
                                            text: Metin.yalin(yil)
                                            onClicked: {
                                                gorunum.modeli.uygulama.yil = yilDugmesi.yil
                                                gorunum.durum.odakIstendi()
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                Item { Layout.fillHeight: sutun.ortala; visible: sutun.ortala }

                SequentialAnimation {
                    running: !Hareket.azalt
                    PauseAnimation { duration: 100 }
                    ParallelAnimation {
                        NumberAnimation { target: sutun; property: "opacity"; to: 1; duration: 600; easing.type: Easing.OutCubic }
                        NumberAnimation { target: kayma; property: "y"; to: 0; duration: 600; easing.type: Easing.OutCubic }
                    }
                    PropertyAction { target: gorunum; property: "gorundu"; value: true }
                }
                SequentialAnimation {
                    running: !Hareket.azalt
                    PauseAnimation { duration: 250 }
                    NumberAnimation { target: gorunum; property: "ilerleme"; to: 1; duration: 1200; easing.type: Easing.OutCubic }
                }
            }
        }
    }
}
