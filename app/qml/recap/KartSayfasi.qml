import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Orlivo

// The story's last page: the summary card with its format and two switches,
// saving the card as a PNG and copying it to the clipboard (Linux has no
// share sheet). Every outcome is said in words on the page.
Item {
    id: sayfa
    objectName: "kartSayfasi"
    required property HikayeModeli modeli
    required property RecapDurumu durum
    required property var metinler

    // Hide-names overrides both switches and names nobody on the card.
    readonly property var kartVerisi: modeli.kart(durum.kartAdlar, durum.kartGrupAdi, durum.adlariGizle)
    readonly property size pikselBoyutu: gorsel.boyutu(durum.kartOrani)

    signal kaydedildi(bool basarili, string yol, string neden)
    // Writes the card as a PNG to a local path, rendered at its pixel size.
    function kaydet(yol) { gorsel.kaydet(disaKartYap(), yol) }
    function paylas() { gorsel.panoya(disaKartYap()) }

    function parca(rol) {
        const p = (metinler.parcalar || []).find(x => x.rol === rol)
        return p ? p.metin : ""
    }
    function odakVer() { durum.odakIstendi() }

    // What the message's action does: show the folder, copy a path the file
    // manager did not open, or save elsewhere.
    property string iletiTuru: ""
    readonly property var eylemler: ({ klasor: "klasordeGoster", yol: "yoluKopyala", yeniYer: "baskaYereKaydet" })
    function bildir(metin, tur, hedef, hata) {
        iletiTuru = tur
        ileti.goster(metin, hedef, Metin.t(eylemler[tur]), hata)
    }
    // A saved card or video: a failure names the whole path, so its folder,
    // and offers another place through `pencere`, the dialog it was chosen in.
    property var yeniYerPenceresi: null
    function kayitBildir(basarili, yol, neden, pencere) {
        yeniYerPenceresi = pencere
        if (basarili) bildir(Metin.t("kaydedildi", [gorsel.dosyaAdi(yol)]), "klasor", gorsel.klasoru(yol))
        else bildir(Metin.t("kayitHatasi", [Metin.yalit(yol), neden]), "yeniYer", yol, true)
    }
    function eylem(hedef) {
        if (iletiTuru === "klasor") {
            if (!Masaustu.klasoruAc(hedef))
                bildir(Metin.t("dosyaYoneticisiYok", [Metin.yalit(hedef)]), "yol", hedef, true)
        } else if (iletiTuru === "yol") {
            Masaustu.panoyaYaz(hedef)
            ileti.goster(Metin.t("kopyalandi"), "")
        } else {
            yeniYerPenceresi.open()
        }
    }

    // Keys of the card: Ctrl+S saves it, Ctrl+C copies it.
    Shortcut {
        enabled: !kayitPenceresi.visible && !uzerineYaz.visible
        sequences: [StandardKey.Save]
        onActivated: kayitPenceresi.open()
    }
    Shortcut {
        enabled: !kayitPenceresi.visible && !uzerineYaz.visible
        sequences: [StandardKey.Copy]
        onActivated: sayfa.paylas()
    }

    KartGorseli {
        id: gorsel
        onPanoyaKopyalandi: basarili => {
            sayfa.disaKartiBirak()
            if (basarili) paylasildi.restart()
        }
        onKaydedildi: (basarili, yol, neden) => {
            sayfa.disaKartiBirak()
            sayfa.kayitBildir(basarili, yol, neden, kayitPenceresi)
            sayfa.kaydedildi(basarili, yol, neden)
        }
    }
    Timer { id: paylasildi; objectName: "paylasildi"; interval: 2000 }

    // Each image is rendered from a fresh copy, laid out at the card's pixel
    // size in the window but outside its visible area, as --kart does. It
    // hangs from the window's root, away from the story's scaling.
    Component {
        id: disaKartBileseni
        OzetKarti {
            x: -2 * width
            width: sayfa.pikselBoyutu.width
            oran: sayfa.durum.kartOrani
            veri: sayfa.kartVerisi
        }
    }
    // Copies still being rendered, oldest first; renders finish in order.
    property var bekleyenKartlar: []
    function disaKartYap() {
        const kart = disaKartBileseni.createObject(sayfa.Window.contentItem)
        bekleyenKartlar.push(kart)
        return kart
    }
    function disaKartiBirak() {
        const kart = bekleyenKartlar.shift()
        if (kart) kart.destroy()
    }

    component Anahtar: Switch {
        id: anahtar
        font.pixelSize: Yazi.callout
        opacity: enabled ? 1 : 0.45
        indicator: Rectangle {
            x: anahtar.mirrored ? anahtar.width - width - anahtar.rightPadding : anahtar.leftPadding
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 32
            implicitHeight: 18
            radius: height / 2
            color: anahtar.checked ? Renk.yesil : Qt.rgba(1, 1, 1, 0.25)
            Rectangle {
                x: anahtar.checked ? parent.width - width - 2 : 2
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                radius: 7
                color: "white"
                Behavior on x { enabled: !Hareket.azalt; NumberAnimation { duration: 120 } }
            }
        }
        contentItem: Text {
            horizontalAlignment: Text.AlignLeft
            text: anahtar.text
            font: anahtar.font
            color: "white"
            verticalAlignment: Text.AlignVCenter
            leftPadding: anahtar.mirrored ? 0 : anahtar.indicator.width + anahtar.spacing
            rightPadding: anahtar.mirrored ? anahtar.indicator.width + anahtar.spacing : 0
        }
        OdakHalkasi {}
    }

    component Secenek: Button {
        id: secenek
        required property string oran
        required property string ad
        readonly property bool secili: sayfa.durum.kartOrani === oran
        padding: 5
        horizontalPadding: 12
        font.pixelSize: Yazi.callout
        font.weight: secili ? Font.Bold : Font.Normal
        // The ratio's digits follow the language too.
        text: ad + " " + oran.split(":").map(n => Metin.yalin(Number(n))).join(":")
        contentItem: Text {
            text: secenek.text
            font: secenek.font
            color: secenek.secili ? "black" : "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: height / 2
            color: secenek.secili ? "white" : Qt.rgba(1, 1, 1, secenek.down ? 0.28 : 0.14)
        }
        onClicked: sayfa.durum.kartOrani = oran
        OdakHalkasi { yaricap: height / 2 }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 10

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: sayfa.parca("baslik")
            color: "white"
            font.pixelSize: Yazi.title2
            font.weight: Font.ExtraBold
        }

        // The preview keeps its height; the story format is narrower.
        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: onizleme.width
            implicitHeight: 340
            OzetKarti {
                id: onizleme
                objectName: "onizleme"
                anchors.centerIn: parent
                width: parent.implicitHeight * sayfa.pikselBoyutu.width / sayfa.pikselBoyutu.height
                oran: sayfa.durum.kartOrani
                veri: sayfa.kartVerisi
                yaricap: 18
            }
        }

        RowLayout {
            objectName: "bicimSecici"
            Layout.alignment: Qt.AlignHCenter
            spacing: 6
            Secenek { objectName: "bicim45"; oran: "4:5"; ad: Metin.t("kartGonderi") }
            Secenek { objectName: "bicim916"; oran: "9:16"; ad: Metin.t("kartHikayeBicimi") }
            Secenek { objectName: "bicim11"; oran: "1:1"; ad: Metin.t("kartKare") }
        }

        // Both switches start on the same edge.
        ColumnLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 0
            Anahtar {
                objectName: "anahtarAdlar"
                Layout.alignment: Qt.AlignLeft
                text: sayfa.parca("anahtarAdlar")
                enabled: !sayfa.durum.adlariGizle
                checked: sayfa.durum.kartAdlar && !sayfa.durum.adlariGizle
                onToggled: sayfa.durum.kartAdlar = checked
            }
            Anahtar {
                objectName: "anahtarGrupAdi"
                Layout.alignment: Qt.AlignLeft
                text: sayfa.parca("anahtarGrupAdi")
                enabled: !sayfa.durum.adlariGizle
                checked: sayfa.durum.kartGrupAdi && !sayfa.durum.adlariGizle
                onToggled: sayfa.durum.kartGrupAdi = checked
            }
            Text {
                objectName: "adlarGizliNotu"
                Layout.alignment: Qt.AlignLeft
                visible: sayfa.durum.adlariGizle
                text: Metin.t("kartAdlarGizli")
                color: "white"
                opacity: 0.7
                font.pixelSize: Yazi.caption
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 12
            Button {
                id: kaydet
                objectName: "kaydetDugmesi"
                text: sayfa.parca("kaydet")
                OdakHalkasi {}
                padding: 8
                horizontalPadding: 14
                font.pixelSize: Yazi.body
                contentItem: Text {
                    text: kaydet.text
                    font: kaydet.font
                    color: "black"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 6
                    color: kaydet.down ? Qt.darker("white", 1.15) : "white"
                }
                onClicked: kayitPenceresi.open()
            }
            Button {
                id: paylas
                objectName: "paylasDugmesi"
                Accessible.name: sayfa.parca("paylas")
                OdakHalkasi {}
                padding: 8
                horizontalPadding: 14
                // As wide saying "Copied" as saying "Share": the buttons stay where they are.
                implicitWidth: Math.max(paylasOlcusu.implicitWidth, kopyaOlcusu.implicitWidth) + leftPadding + rightPadding
                RecapMetni { id: paylasOlcusu; visible: false; metin: sayfa.parca("paylas"); ikon: "square.and.arrow.up" }
                RecapMetni { id: kopyaOlcusu; visible: false; metin: Metin.t("kopyalandi"); ikon: "checkmark" }
                contentItem: RecapMetni {
                    metin: paylasildi.running ? Metin.t("kopyalandi") : sayfa.parca("paylas")
                    ikon: paylasildi.running ? "checkmark" : "square.and.arrow.up"
                    boyut: Yazi.body
                }
                background: Rectangle {
                    radius: 6
                    color: paylasildi.running ? Qt.rgba(0.2, 0.75, 0.4, 0.55) : Qt.rgba(1, 1, 1, paylas.down ? 0.28 : 0.18)
                    Behavior on color { enabled: !Hareket.azalt; ColorAnimation { duration: 150 } }
                }
                onClicked: sayfa.paylas()
            }
        }

        VideoDugmesi {
            Layout.alignment: Qt.AlignHCenter
            modeli: sayfa.modeli
            durum: sayfa.durum
            onKaydedildi: (basarili, yol, neden) => sayfa.kayitBildir(basarili, yol, neden, pencere)
            onDurduruldu: ileti.goster(Metin.t("videoDurduruldu"), "")
            onOdakIstendi: sayfa.odakVer()
        }
    }

    // The outcome of a save, over the bottom of the page.
    RecapIleti {
        id: ileti
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 14
        width: parent.width - 28
        onEylemSecildi: hedef => sayfa.eylem(hedef)
    }

    KayitPenceresi {
        id: kayitPenceresi
        objectName: "kayitPenceresi"
        acceptLabel: Metin.t("kaydetOnay")  // Qt's own dialog would say "Open"
        rejectLabel: Metin.t("vazgec")
        nameFilters: ["PNG (*.png)"]
        defaultSuffix: "png"
        // Overwriting is asked on the page, in the recap's words, whatever dialog runs.
        options: FileDialog.DontConfirmOverwrite
        onerilen: gorsel.onerilenDosya(sayfa.modeli.yil)
        onAccepted: {
            const yol = gorsel.hedefYol(selectedFile, currentFolder)
            if (gorsel.varMi(yol)) uzerineYaz.sor(yol)
            else sayfa.kaydet(yol)
            sayfa.odakVer()
        }
        onRejected: sayfa.odakVer()
    }

    UzerineYazSorusu {
        id: uzerineYaz
        dosyaAdi: gorsel.dosyaAdi(uzerineYaz.yol)
        onOnaylandi: yol => sayfa.kaydet(yol)
        onClosed: sayfa.odakVer()
    }
}
