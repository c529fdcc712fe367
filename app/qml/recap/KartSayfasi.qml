// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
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
    required property sayfaIcerigi metinler

    // Hide-names overrides both switches and names nobody on the card.
    readonly property kartVerisi kartVerisi: modeli.kart(durum.kartAdlar, durum.kartGrupAdi, durum.adlariGizle)
    readonly property size pikselBoyutu: gorsel.boyutu(durum.kartBicimi)

    signal kaydedildi(bool basarili, string yol, string neden)
    // Writes the card as a PNG to a local path, rendered at its pixel size.
    function kaydet(yol: string) { gorsel.kaydet(disaKartYap(), yol) }
    function paylas() { gorsel.panoya(disaKartYap()) }

    function odakVer() { durum.odakIstendi() }

    // What the message's action does: show the folder, copy a path the file
    // manager did not open, or save elsewhere.
    property string iletiTuru: ""
    // A table of the action's label by its kind.
    readonly property var eylemler: ({ klasor: "klasordeGoster", yol: "yoluKopyala", yeniYer: "baskaYereKaydet" })
    function bildir(metin: string, tur: string, hedef: string, hata: bool) {
        iletiTuru = tur
        ileti.goster(metin, hedef, Metin.t(eylemler[tur]), hata)
    }
    // A saved card or video: a failure names the whole path, so its folder,
    // and offers another place through `pencere`, the dialog it was chosen in.
    property var yeniYerPenceresi: null  // the card's or the video's dialog, whichever was last used
    function kayitBildir(basarili: bool, yol: string, neden: string, pencere: var) {
        yeniYerPenceresi = pencere
        if (basarili) bildir(Metin.t("kaydedildi", [gorsel.dosyaAdi(yol)]), "klasor", gorsel.klasoru(yol))
        else bildir(Metin.t("kayitHatasi", [Metin.yalit(yol), neden]), "yeniYer", yol, true)
    }
    function eylem(hedef: string) {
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

    // Keys of the card: Ctrl+S saves it, Ctrl+C copies it. (Qt 6.4's qmllint
    // knows neither StandardKey nor the save dialog's options.)
    Shortcut {
        enabled: !kayitPenceresi.visible && !uzerineYaz.visible
        sequences: [StandardKey.Save]  // qmllint disable unqualified
        onActivated: kayitPenceresi.open()
    }
    Shortcut {
        enabled: !kayitPenceresi.visible && !uzerineYaz.visible
        sequences: [StandardKey.Copy]  // qmllint disable unqualified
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
            bicim: sayfa.durum.kartBicimi
            veri: sayfa.kartVerisi
        }
    }
    // Copies still being rendered, oldest first; renders finish in order.
    property var bekleyenKartlar: []   // a JavaScript array, for its shift()
    function disaKartYap(): OzetKarti {
        const kart = disaKartBileseni.createObject(sayfa.Window.contentItem) as OzetKarti
        bekleyenKartlar.push(kart)
        return kart
    }
    function disaKartiBirak() {
        const kart = bekleyenKartlar.shift()
        if (kart) kart.destroy()
    }

    // A card format, its ratio's digits in the language's own.
    component Secenek: RecapDugmesi {
        required property int bicim
        required property string ad
        readonly property bool secili: sayfa.durum.kartBicimi === bicim
        ana: secili
        yaricap: height / 2
        opaklik: 0.14
        padding: 5
        horizontalPadding: 12
        font.pixelSize: Yazi.callout
        font.weight: secili ? Font.Bold : Font.Normal
        text: ad + " " + gorsel.orani(bicim).split(":").map(n => Metin.yalin(Number(n))).join(":")
        onClicked: sayfa.durum.kartBicimi = bicim
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 10

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: sayfa.metinler.metni("baslik")
            color: RecapTema.metin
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
                bicim: sayfa.durum.kartBicimi
                veri: sayfa.kartVerisi
                yaricap: 18
            }
        }

        RowLayout {
            objectName: "bicimSecici"
            Layout.alignment: Qt.AlignHCenter
            spacing: 6
            Secenek { objectName: "bicim45"; bicim: KartGorseli.Gonderi; ad: Metin.t("kartGonderi") }
            Secenek { objectName: "bicim916"; bicim: KartGorseli.Hikaye; ad: Metin.t("kartHikayeBicimi") }
            Secenek { objectName: "bicim11"; bicim: KartGorseli.Kare; ad: Metin.t("kartKare") }
        }

        // Both switches start on the same edge.
        ColumnLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 0
            RecapAnahtari {
                objectName: "anahtarAdlar"
                Layout.alignment: Qt.AlignLeft
                text: sayfa.metinler.metni("anahtarAdlar")
                enabled: !sayfa.durum.adlariGizle
                checked: sayfa.durum.kartAdlar && !sayfa.durum.adlariGizle
                onToggled: sayfa.durum.kartAdlar = checked
            }
            RecapAnahtari {
                objectName: "anahtarGrupAdi"
                Layout.alignment: Qt.AlignLeft
                text: sayfa.metinler.metni("anahtarGrupAdi")
                enabled: !sayfa.durum.adlariGizle
                checked: sayfa.durum.kartGrupAdi && !sayfa.durum.adlariGizle
                onToggled: sayfa.durum.kartGrupAdi = checked
            }
            Text {
                objectName: "adlarGizliNotu"
                Layout.alignment: Qt.AlignLeft
                visible: sayfa.durum.adlariGizle
                text: Metin.t("kartAdlarGizli")
                color: RecapTema.metin
                opacity: 0.7
                font.pixelSize: Yazi.caption
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 12
            RecapDugmesi {
                objectName: "kaydetDugmesi"
                ana: true
                text: sayfa.metinler.metni("kaydet")
                onClicked: kayitPenceresi.open()
            }
            RecapDugmesi {
                id: paylas
                objectName: "paylasDugmesi"
                Accessible.name: sayfa.metinler.metni("paylas")
                // As wide saying "Copied" as saying "Share": the buttons stay where they are.
                implicitWidth: Math.max(paylasOlcusu.implicitWidth, kopyaOlcusu.implicitWidth) + leftPadding + rightPadding
                RecapMetni { id: paylasOlcusu; visible: false; metin: sayfa.metinler.metni("paylas"); ikon: "square.and.arrow.up" }
                RecapMetni { id: kopyaOlcusu; visible: false; metin: Metin.t("kopyalandi"); ikon: "checkmark" }
                tamam: paylasildi.running
                text: paylasildi.running ? Metin.t("kopyalandi") : sayfa.metinler.metni("paylas")
                ikon: paylasildi.running ? "checkmark" : "square.and.arrow.up"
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
        options: FileDialog.DontConfirmOverwrite  // qmllint disable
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
