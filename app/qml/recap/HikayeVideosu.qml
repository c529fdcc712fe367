// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orlivo

// The story as its video shows it, 1080 x 1920: the story's strip and its
// pages, drawn by the same page view as the window and scaled to the video's
// width, entering as they do in the window; the last page is the 9:16
// summary card at its own size. The recording turns `durum.sayfa`.
Rectangle {
    id: video
    required property HikayeModeli modeli
    required property RecapDurumu durum
    required property var sayfalar  // the model's, or their first ones
    readonly property string gecerliSayfa: sayfalar[durum.gosterilen] || ""

    // The page keeps its design size in the window (440 x 720).
    readonly property real kenar: 40
    readonly property real olcek: (width - 2 * kenar) / 440

    width: 1080
    height: 1920
    color: RecapTema.pencere
    LayoutMirroring.enabled: Metin.sagdanSola
    LayoutMirroring.childrenInherit: true

    // Keeps the animations' clock running between the pages: were only pauses
    // left, Qt would time them by the wall clock instead of the video's frames.
    property real nabiz
    NumberAnimation on nabiz {
        from: 0
        to: 1
        duration: 1000
        loops: Animation.Infinite
    }

    StackView {
        id: yigin
        anchors.fill: parent
        readonly property real giris: LayoutMirroring.enabled ? -width : width
        replaceEnter: Transition {
            enabled: !Hareket.azalt
            ParallelAnimation {
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 450; easing.type: Easing.OutCubic }
                NumberAnimation { property: "x"; from: yigin.giris; to: 0; duration: 450; easing.type: Easing.OutCubic }
            }
        }
        replaceExit: Transition {
            enabled: !Hareket.azalt
            NumberAnimation { property: "opacity"; to: 0; duration: 120; easing.type: Easing.OutQuad }
        }
    }

    // Above the pages, as the window keeps it while they slide.
    Row {
        id: serit
        visible: video.gecerliSayfa !== "kart"
        x: video.kenar
        y: 96
        width: video.width - 2 * video.kenar
        spacing: 8
        Repeater {
            model: video.sayfalar.length
            Rectangle {
                required property int index
                width: (serit.width - serit.spacing * (video.sayfalar.length - 1)) / video.sayfalar.length
                height: 7
                radius: 3.5
                color: RecapTema.metin
                opacity: index <= video.durum.gosterilen ? 0.95 : 0.25
                Behavior on opacity { enabled: !Hareket.azalt; NumberAnimation { duration: 450; easing.type: Easing.OutCubic } }
            }
        }
    }

    Component {
        id: sayfaBileseni
        Item {
            id: sarici
            required property string sayfa
            RecapSayfaGorunum {
                x: video.kenar
                y: serit.y + 48
                width: 440
                height: 720
                scale: video.olcek
                transformOrigin: Item.TopLeft
                sayfa: sarici.sayfa
                modeli: video.modeli
                durum: video.durum
            }
        }
    }
    Component {
        id: kartBileseni
        Item {
            required property string sayfa
            OzetKarti {
                width: video.width
                bicim: KartGorseli.Hikaye
                veri: video.modeli.kart(video.durum.kartAdlar, video.durum.kartGrupAdi, video.durum.adlariGizle)
            }
        }
    }

    function sayfayiGoster() {
        if (gecerliSayfa === "") return
        const bilesen = gecerliSayfa === "kart" ? kartBileseni : sayfaBileseni
        if (yigin.depth === 0) yigin.push(bilesen, { sayfa: gecerliSayfa }, StackView.Immediate)
        else yigin.replace(bilesen, { sayfa: gecerliSayfa })
    }
    onGecerliSayfaChanged: sayfayiGoster()
    Component.onCompleted: sayfayiGoster()
}
