// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// The year recap as a story: a progress strip with the year chooser, the
// current page in a large card, and back / next controls. Arrow keys, space
// and clicks on the page move between pages (mirrored for right-to-left
// languages).
FocusScope {
    id: hikaye
    // Right-to-left languages swap the arrow keys.
    property bool sagdanSola: Metin.sagdanSola
    readonly property alias durum: durum
    readonly property alias modeli: modeli
    readonly property var sayfalar: modeli.sayfalar   // the page names; Qt 6.4's list<string> refuses a QStringList
    readonly property string gecerliSayfa: sayfalar[durum.gosterilen] || ""
    readonly property bool sonSayfa: durum.gosterilen >= sayfalar.length - 1
    readonly property Item gecerliGorunum: yigin.currentItem

    function git(adim) { durum.git(adim) }

    focus: true
    Component.onCompleted: {
        sayfayiGoster()
        forceActiveFocus()
    }
    Keys.onPressed: olay => {
        if (Odak.sekme(hikaye, olay) || Odak.enter(hikaye, olay) || tuslar.tusaBak(olay)) {
            olay.accepted = true
            return
        }
        const ileri = sagdanSola ? -1 : 1
        if (olay.key === Qt.Key_Right) git(ileri)
        else if (olay.key === Qt.Key_Left) git(-ileri)
        else if (olay.key === Qt.Key_Space) git(1)
        else return
        olay.accepted = true
    }

    HikayeModeli { id: modeli; uygulama: Ortam.uygulama }
    TuslarPenceresi {
        id: tuslar
        baslik: Metin.t("tuslarBaslik")
        satirlar: [
            { tus: "← →", ne: Metin.t("tusSayfa") },
            { tus: "Tab", ne: Metin.t("tusDenetim") },
            { tus: "Ctrl+S", ne: Metin.t("tusKaydet") },
            { tus: "Ctrl+C", ne: Metin.t("tusKopyala") }
        ]
        zeminRengi: RecapTema.panel
        metinRengi: RecapTema.metin
        ikincilRenk: RecapTema.saydam(0.7)
    }
    RecapDurumu { id: durum; sayfaSayisi: hikaye.sayfalar.length }

    // The strip, the page and the controls keep their design size (440 wide)
    // and scale together with the window.
    Item {
        id: sahne
        readonly property real ust: Ortam.uygulama && Ortam.uygulama.ornek ? 24 : 0
        readonly property real olcek: Math.min(hikaye.width / (width + 40), (hikaye.height - ust) / height, 1.8)
        width: 440
        height: 830
        x: (hikaye.width - width) / 2
        y: ust + (hikaye.height - ust - height) / 2
        scale: olcek
        transformOrigin: Item.Center

        RowLayout {
            id: ustSatir
            anchors.top: parent.top
            anchors.topMargin: 12
            width: parent.width
            height: 26
            spacing: 10

            Row {
                id: serit
                objectName: "serit"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 4
                Repeater {
                    model: hikaye.sayfalar.length
                    Rectangle {
                        required property int index
                        width: (serit.width - serit.spacing * (hikaye.sayfalar.length - 1)) / hikaye.sayfalar.length
                        height: 3
                        radius: 1.5
                        color: RecapTema.metin
                        opacity: index <= durum.gosterilen ? 0.95 : 0.25
                        Behavior on opacity { enabled: !Hareket.azalt; NumberAnimation { duration: 450; easing.type: Easing.OutCubic } }
                    }
                }
            }
            YilSecici {
                id: yilSecici
                objectName: "yilSecici"
                Layout.alignment: Qt.AlignVCenter
                onSecildi: hikaye.forceActiveFocus()
            }
        }

        Item {
            id: kart
            y: ustSatir.y + ustSatir.height + 10
            width: 440
            height: 720

            StackView {
                id: yigin
                anchors.fill: parent
                readonly property real giris: LayoutMirroring.enabled ? -width : width
                // With reduced motion the next page simply takes the old one's place.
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

            // As in stories: a click on the leading part goes back, elsewhere
            // forward. The card page and an empty year have their own controls.
            MouseArea {
                objectName: "tiklamaAlani"
                anchors.fill: parent
                enabled: hikaye.gecerliSayfa !== "kart" && hikaye.gecerliSayfa !== "bos"
                onClicked: fare => {
                    const geri = hikaye.sagdanSola ? fare.x > width * 2 / 3 : fare.x < width / 3
                    hikaye.git(geri ? -1 : 1)
                }
            }

            ToolButton {
                id: gozDugmesi
                objectName: "adlariGizleDugmesi"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 14
                // Only where a page names someone.
                visible: hikaye.modeli.hazir && hikaye.modeli.adVar(hikaye.gecerliSayfa)
                flat: true
                Accessible.name: ipucu
                OdakHalkasi {}
                contentItem: Ikon {
                    ad: durum.adlariGizle ? "eye.slash.fill" : "eye"
                    boyut: Yazi.title3
                    renk: RecapTema.metin
                    opacity: 0.85
                }
                background: Item {}
                // What a click will do now.
                readonly property string ipucu: Metin.t(durum.adlariGizle ? "adlariGoster" : "adlariGizle")
                RecapIpucu { gosterilsin: gozDugmesi.hovered; text: gozDugmesi.ipucu }
                onClicked: durum.adlariGizle = !durum.adlariGizle
            }
        }

        // Why the story is of another year than the calendar's, on its first page.
        Text {
            objectName: "yilNedeni"
            readonly property int atlanan: Ortam.uygulama ? Ortam.uygulama.atlananYil : 0
            anchors.top: kart.bottom
            anchors.topMargin: 3
            width: parent.width
            visible: atlanan > 0 && durum.gosterilen === 0
            text: {
                if (atlanan === 0) return ""
                const mesaj = Ortam.uygulama.atlananYilMesaj, yil = Metin.yalin(Ortam.uygulama.yil)
                return mesaj > 0 ? Metin.t("yilAzMesajli", [Metin.yalin(atlanan), Metin.tam(mesaj), yil])
                                 : Metin.t("yilMesajsiz", [Metin.yalin(atlanan), yil])
            }
            color: RecapTema.metin
            opacity: 0.7
            font.pixelSize: Yazi.caption
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }

        Row {
            id: kontroller
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24

            component Ok: ToolButton {
                id: ok
                property string sembol
                property string ipucu
                flat: true
                Accessible.name: ipucu
                OdakHalkasi {}
                opacity: enabled ? 1 : 0.3
                contentItem: Ikon { ad: ok.sembol; boyut: Yazi.title2; renk: RecapTema.metin }
                background: Item {}
                RecapIpucu { gosterilsin: ok.hovered; text: ok.ipucu }
            }

            Ok {
                objectName: "geriDugmesi"
                sembol: "chevron.backward"
                ipucu: Metin.t("geri")
                enabled: durum.gosterilen > 0
                onClicked: hikaye.git(-1)
            }
            Text {
                objectName: "ipucu"
                anchors.verticalCenter: parent.verticalCenter
                // Nothing to move between in a one-page story.
                opacity: hikaye.sayfalar.length > 1 ? 0.5 : 0
                text: Metin.t("ipucu")
                color: RecapTema.metin
                font.pixelSize: Yazi.caption
            }
            Ok {
                objectName: "ileriDugmesi"
                sembol: "chevron.forward"
                ipucu: Metin.t("ileri")
                enabled: !hikaye.sonSayfa
                onClicked: hikaye.git(1)
            }
        }
    }

    Connections {
        target: durum
        function onOdakIstendi() { hikaye.forceActiveFocus() }
    }
    // Another year's summary starts its story from the beginning.
    Connections {
        target: modeli
        function onDegisti() {
            const onceki = hikaye.gecerliSayfa
            durum.sayfa = 0
            if (hikaye.gecerliSayfa === onceki) hikaye.sayfayiGoster(true)
        }
    }

    // Debug aid (ORLIVO_HIKAYE_GORUNTU=DIR): pictures every page, then quits.
    Timer {
        property int no: 0
        running: modeli.goruntuKlasoru !== ""
        interval: 2000
        repeat: true
        onTriggered: {
            if (no === hikaye.sayfalar.length) Qt.quit()
            const dosya = modeli.goruntuKlasoru + "/" + String(no + 1).padStart(2, "0") + "-" + hikaye.gecerliSayfa + ".png"
            hikaye.Window.contentItem.grabToImage(sonuc => {
                sonuc.saveToFile(dosya)
                ++no
                hikaye.git(1)
            })
        }
    }

    Component {
        id: sayfaBileseni
        RecapSayfaGorunum {}
    }

    // The page card is replaced whenever the page changes, so each page's
    // entrance animation and counting number run afresh.
    function sayfayiGoster(yeniden) {
        const gorunen = yigin.currentItem as RecapSayfaGorunum
        if (gecerliSayfa === "" || (!yeniden && gorunen && gorunen.sayfa === gecerliSayfa)) return
        const ozellikler = { sayfa: gecerliSayfa, modeli: modeli, durum: durum }
        if (yigin.depth === 0) yigin.push(sayfaBileseni, ozellikler, StackView.Immediate)
        else yigin.replace(sayfaBileseni, ozellikler)
    }
    onGecerliSayfaChanged: sayfayiGoster()
}
