import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Orlivo

// "Save video" on the card page: asks for an .mp4 file (and before replacing
// one), then records the story while a bar shows how far it has come, with a
// button that stops it. The outcome goes to the page's message as the card's does.
Item {
    id: video
    objectName: "videoDugmesi"
    required property HikayeModeli modeli
    required property RecapDurumu durum
    readonly property alias kayit: kayit
    readonly property alias pencere: kayitPenceresi  // the save dialog, for "save elsewhere"
    // As KartGorseli's: neden is why it failed ("" on success).
    signal kaydedildi(bool basarili, string yol, string neden)
    signal durduruldu()
    // A dialog has closed or the recording was stopped: the story takes the keyboard back.
    signal odakIstendi()

    implicitWidth: kayit.calisiyor ? ilerlemeSatiri.implicitWidth : dugme.implicitWidth
    implicitHeight: Math.max(dugme.implicitHeight, ilerlemeSatiri.implicitHeight)

    function kaydet(yol) { kayit.baslat(modeli, durum, yol) }

    VideoKaydi {
        id: kayit
        onKaydedildi: (basarili, yol, neden) => video.kaydedildi(basarili, yol, neden)
        onDurduruldu: video.durduruldu()
    }

    KartGorseli { id: dosya }  // for its file helpers, shared with the card's save

    Button {
        id: dugme
        objectName: "videoKaydetDugmesi"
        visible: !kayit.calisiyor
        anchors.centerIn: parent
        padding: 8
        horizontalPadding: 14
        OdakHalkasi {}
        contentItem: RecapMetni { metin: Metin.t("videoKaydet"); ikon: "video.fill"; boyut: Yazi.body }
        background: Rectangle { radius: 6; color: Qt.rgba(1, 1, 1, dugme.down ? 0.28 : 0.18) }
        onClicked: kayitPenceresi.open()
    }

    RowLayout {
        id: ilerlemeSatiri
        objectName: "videoIlerlemesi"
        visible: kayit.calisiyor
        anchors.centerIn: parent
        spacing: 10
        ColumnLayout {
            spacing: 4
            Text {
                text: Metin.t("videoHazirlaniyor") + " " + Metin.yalin(Math.floor(kayit.ilerleme * 100)) + " %"
                color: "white"
                font.pixelSize: Yazi.callout
            }
            ProgressBar {
                id: cubuk
                objectName: "videoCubugu"
                Layout.preferredWidth: 200
                value: kayit.ilerleme
                background: Rectangle { implicitHeight: 6; radius: 3; color: Qt.rgba(1, 1, 1, 0.25) }
                contentItem: Item {
                    implicitHeight: 6
                    Rectangle {
                        // Fills from the leading edge, mirrored in right-to-left languages.
                        x: cubuk.mirrored ? parent.width - width : 0
                        width: cubuk.position * parent.width
                        height: parent.height
                        radius: 3
                        color: "white"
                    }
                }
            }
        }
        Button {
            id: iptal
            objectName: "videoIptalDugmesi"
            padding: 7
            horizontalPadding: 14
            OdakHalkasi {}
            contentItem: Text {
                text: Metin.t("vazgec")
                color: "white"
                font.pixelSize: Yazi.body
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle { radius: 6; color: Qt.rgba(1, 1, 1, iptal.down ? 0.28 : 0.18) }
            onClicked: {
                kayit.iptal()
                video.odakIstendi()
            }
        }
    }

    KayitPenceresi {
        id: kayitPenceresi
        objectName: "videoKayitPenceresi"
        acceptLabel: Metin.t("kaydetOnay")
        rejectLabel: Metin.t("vazgec")
        nameFilters: ["MP4 (*.mp4)"]
        defaultSuffix: "mp4"
        options: FileDialog.DontConfirmOverwrite
        onerilen: kayit.onerilenDosya(video.modeli.yil)
        onAccepted: {
            const yol = kayit.hedefYol(selectedFile, currentFolder)
            if (dosya.varMi(yol)) uzerineYaz.sor(yol)
            else video.kaydet(yol)
            video.odakIstendi()
        }
        onRejected: video.odakIstendi()
    }

    UzerineYazSorusu {
        id: uzerineYaz
        objectName: "videoUzerineYazSorusu"
        dosyaAdi: dosya.dosyaAdi(uzerineYaz.yol)
        onOnaylandi: yol => video.kaydet(yol)
        onClosed: video.odakIstendi()
    }
}
