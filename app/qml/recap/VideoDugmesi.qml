// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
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

    function kaydet(yol: string) { kayit.baslat(modeli, durum, yol) }

    VideoKaydi {
        id: kayit
        onKaydedildi: (basarili, yol, neden) => video.kaydedildi(basarili, yol, neden)
        onDurduruldu: video.durduruldu()
    }

    KartGorseli { id: dosya }  // for its file helpers, shared with the card's save

    RecapDugmesi {
        id: dugme
        objectName: "videoKaydetDugmesi"
        visible: !kayit.calisiyor
        anchors.centerIn: parent
        text: Metin.t("videoKaydet")
        ikon: "video.fill"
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
                color: RecapTema.metin
                font.pixelSize: Yazi.callout
            }
            ProgressBar {
                id: cubuk
                objectName: "videoCubugu"
                Layout.preferredWidth: 200
                value: kayit.ilerleme
                background: Rectangle { implicitHeight: 6; radius: 3; color: RecapTema.saydam(0.25) }
                contentItem: Item {
                    implicitHeight: 6
                    Rectangle {
                        // Fills from the leading edge, mirrored in right-to-left languages.
                        x: cubuk.mirrored ? parent.width - width : 0
                        width: cubuk.position * parent.width
                        height: parent.height
                        radius: 3
                        color: RecapTema.metin
                    }
                }
            }
        }
        RecapDugmesi {
            id: iptal
            objectName: "videoIptalDugmesi"
            padding: 7
            text: Metin.t("vazgec")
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
        options: FileDialog.DontConfirmOverwrite  // qmllint disable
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
