import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Orlivo

// The story's last page: the summary card with its two switches, saving the
// card as a PNG and copying it to the clipboard (Linux has no share sheet).
Item {
    id: sayfa
    objectName: "kartSayfasi"
    required property HikayeModeli modeli
    required property RecapDurumu durum
    required property var metinler

    // Hide-names overrides both switches.
    readonly property var kartVerisi: modeli.kart(durum.kartAdlar && !durum.adlariGizle,
                                                  durum.kartGrupAdi && !durum.adlariGizle)

    signal kaydedildi(bool basarili)
    // Writes the card as a PNG to a local file URL.
    function kaydet(dosya) { gorsel.kaydet(disaKart, dosya) }

    function parca(rol) {
        const p = (metinler.parcalar || []).find(x => x.rol === rol)
        return p ? p.metin : ""
    }

    KartGorseli {
        id: gorsel
        onPanoyaKopyalandi: basarili => { if (basarili) paylasildi.restart() }
        onKaydedildi: basarili => sayfa.kaydedildi(basarili)
    }
    Timer { id: paylasildi; interval: 2000 }

    // The image is grabbed from this unscaled, unrounded copy of the card,
    // laid out in the window but outside its visible area.
    OzetKarti {
        id: disaKart
        x: -10 * width
        veri: sayfa.kartVerisi
    }

    component Anahtar: Switch {
        id: anahtar
        Layout.alignment: Qt.AlignHCenter
        font.pixelSize: Yazi.callout
        focusPolicy: Qt.NoFocus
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
                Behavior on x { NumberAnimation { duration: 120 } }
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
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 12

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: sayfa.parca("baslik")
            color: "white"
            font.pixelSize: Yazi.title2
            font.weight: Font.ExtraBold
        }

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 310
            implicitHeight: 388
            OzetKarti {
                anchors.centerIn: parent
                veri: sayfa.kartVerisi
                yaricap: 18
                scale: 0.86
            }
        }

        Anahtar {
            objectName: "anahtarAdlar"
            text: sayfa.parca("anahtarAdlar")
            checked: sayfa.durum.kartAdlar
            onToggled: sayfa.durum.kartAdlar = checked
        }
        Anahtar {
            objectName: "anahtarGrupAdi"
            text: sayfa.parca("anahtarGrupAdi")
            checked: sayfa.durum.kartGrupAdi
            onToggled: sayfa.durum.kartGrupAdi = checked
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 12
            Button {
                id: kaydet
                objectName: "kaydetDugmesi"
                text: sayfa.parca("kaydet")
                focusPolicy: Qt.NoFocus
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
                focusPolicy: Qt.NoFocus
                padding: 8
                horizontalPadding: 14
                contentItem: RecapMetni {
                    metin: sayfa.parca("paylas")
                    ikon: paylasildi.running ? "checkmark" : "square.and.arrow.up"
                    boyut: Yazi.body
                }
                background: Rectangle {
                    radius: 6
                    color: Qt.rgba(1, 1, 1, paylas.down ? 0.28 : 0.18)
                }
                onClicked: gorsel.panoya(disaKart)
            }
        }
    }

    FileDialog {
        id: kayitPenceresi
        fileMode: FileDialog.SaveFile
        acceptLabel: sayfa.parca("kaydet")  // Qt's own dialog would say "Open"
        nameFilters: ["PNG (*.png)"]
        defaultSuffix: "png"
        selectedFile: gorsel.onerilenDosya(sayfa.modeli.yil)
        onAccepted: sayfa.kaydet(selectedFile)
    }
}
