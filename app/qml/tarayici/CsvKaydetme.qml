// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Orlivo

// Saves a ranked list as CSV through the save dialog, then says where it went
// or why it could not be written.
Item {
    id: kok
    property SiraListesi liste: null
    property string baslik
    readonly property alias pencere: pencere

    function ac() {
        if (!liste) return
        pencere.onerilen = liste.onerilenDosya(baslik)
        pencere.open()
    }

    KayitPenceresi {
        id: pencere
        objectName: "csvPenceresi"
        title: "CSV olarak kaydet"
        acceptLabel: "Kaydet"
        rejectLabel: Metin.turkce("vazgec")
        nameFilters: ["CSV (*.csv)"]
        defaultSuffix: "csv"
        onAccepted: {
            const hata = kok.liste ? kok.liste.csvKaydet(selectedFile) : "liste yok"
            // The path written, which is not always the dialog's URL as it stands.
            bildirim.metin = hata.length === 0 ? "Kaydedildi: " + kok.liste.csvYolu(selectedFile)
                                               : "Kaydedilemedi: " + hata
            bildirim.hata = hata.length > 0
            bildirim.open()
        }
    }

    Popup {
        id: bildirim
        objectName: "csvBildirimi"
        property string metin
        property bool hata: false
        parent: Overlay.overlay
        x: (parent.width - width) / 2
        y: parent.height - height - 24
        padding: 10
        leftPadding: 14
        rightPadding: 14
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onOpened: if (!hata) kapanis.restart()  // an error stays until dismissed
        background: Rectangle {
            radius: Olcu.dugmeYaricap
            color: Renk.ipucuZemini
            border.color: bildirim.hata ? Renk.kirmizi : Renk.ayirici
        }
        contentItem: Text {
            text: bildirim.metin
            font.pixelSize: Yazi.body
            color: bildirim.hata ? Renk.kirmizi : Renk.metin
            wrapMode: Text.Wrap
            width: Math.min(implicitWidth, 520)
        }
        Timer { id: kapanis; interval: 5000; onTriggered: bildirim.close() }
    }
}
