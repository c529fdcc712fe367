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
    property alias kaydedilecek: disaKart

    function parca(rol) {
        const p = (metinler.parcalar || []).find(x => x.rol === rol)
        return p ? p.metin : ""
    }

    KartGorseli {
        id: gorsel
        onPanoyaKopyalandi: basarili => { if (basarili) paylasildi.restart() }
    }
    Timer { id: paylasildi; interval: 2000 }

    // The image is grabbed from this unscaled, unclipped copy of the card;
    // it is laid out in the window but clipped out of sight.
    Item {
        width: 0; height: 0
        clip: true
        OzetKarti { id: disaKart; veri: sayfa.kartVerisi }
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 12

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: sayfa.parca("baslik")
            color: "white"
            font.pixelSize: 17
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

        Switch {
            objectName: "anahtarAdlar"
            Layout.alignment: Qt.AlignHCenter
            text: sayfa.parca("anahtarAdlar")
            font.pixelSize: 12
            palette.windowText: "white"
            focusPolicy: Qt.NoFocus
            checked: sayfa.durum.kartAdlar
            onToggled: sayfa.durum.kartAdlar = checked
        }
        Switch {
            objectName: "anahtarGrupAdi"
            Layout.alignment: Qt.AlignHCenter
            text: sayfa.parca("anahtarGrupAdi")
            font.pixelSize: 12
            palette.windowText: "white"
            focusPolicy: Qt.NoFocus
            checked: sayfa.durum.kartGrupAdi
            onToggled: sayfa.durum.kartGrupAdi = checked
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 12
            Button {
                id: kaydet
                text: sayfa.parca("kaydet")
                focusPolicy: Qt.NoFocus
                palette.button: "white"
                palette.buttonText: "black"
                onClicked: kayitPenceresi.open()
            }
            Button {
                text: sayfa.parca("paylas")
                icon.source: ""
                focusPolicy: Qt.NoFocus
                contentItem: RecapMetni {
                    metin: sayfa.parca("paylas")
                    ikon: paylasildi.running ? "checkmark" : "square.and.arrow.up"
                    boyut: 13
                }
                background: Rectangle { radius: 6; color: Qt.rgba(1, 1, 1, 0.18) }
                onClicked: gorsel.panoya(disaKart)
            }
        }
    }

    FileDialog {
        id: kayitPenceresi
        fileMode: FileDialog.SaveFile
        nameFilters: ["PNG (*.png)"]
        defaultSuffix: "png"
        selectedFile: gorsel.onerilenDosya(sayfa.modeli.yil)
        onAccepted: gorsel.kaydet(disaKart, selectedFile)
    }
}
