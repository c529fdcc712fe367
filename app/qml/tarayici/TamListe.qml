// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// The whole ranked list in a sheet, filterable by name. Rows keep their rank
// in the unfiltered list; at most 500 are shown, built while scrolling. The
// whole list can be saved as CSV.
Popup {
    id: kok
    objectName: "tamListe"
    property string baslik
    property SiraListesi liste: null
    property color renk: Renk.mavi
    property bool cubuk: true
    signal csvIstendi()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 560
    height: 640
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.25) }
    background: Rectangle { color: Renk.palet.window; radius: Olcu.kutuYaricap; border.color: Renk.ayirici }

    onOpened: filtreAlani.forceActiveFocus()
    onClosed: filtreAlani.text = ""  // the filter lives only as long as the sheet

    // Closes the sheet and opens the detail once it has gone, so the two never overlap.
    function ac(hedef) {
        gecikme.hedef = hedef
        gecikme.start()
        close()
    }

    Timer {
        id: gecikme
        property hedef hedef
        interval: 300
        onTriggered: Ortam.uygulama.secim = hedef
    }
    Shortcut {
        // Every ranked card holds a closed sheet: their shortcuts, all live,
        // would make Ctrl+F ambiguous, and Qt then runs none.
        enabled: kok.visible
        sequence: "Ctrl+F"  // StandardKey.Find on every desktop Orlivo runs on
        onActivated: {
            filtreAlani.forceActiveFocus()
            filtreAlani.selectAll()
        }
    }

    OdakDonusu { target: kok }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Layout.margins: 20
            Text {
                text: kok.baslik
                font.pixelSize: Yazi.title2
                font.weight: Font.DemiBold
                color: Renk.metin
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            MetinAlani {
                id: filtreAlani
                objectName: "filtre"
                placeholderText: "Ara"
                Layout.preferredWidth: 180
            }
            Dugme {
                objectName: "kapat"
                text: "Kapat"
                onClicked: kok.close()
            }
        }
        Rectangle { color: Renk.ayirici; implicitHeight: 1; Layout.fillWidth: true }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            ListView {
                id: liste
                objectName: "satirlar"
                anchors.fill: parent
                visible: count > 0
                clip: true
                spacing: 2
                topMargin: 16
                bottomMargin: 16
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                model: SiraFiltresi {
                    // Only while the sheet is open: every card has one, and a
                    // closed one must not rebuild its rows on each new period.
                    liste: kok.visible ? kok.liste : null
                    filtre: filtreAlani.text
                }
                delegate: SiraSatirGorunum {
                    required satir
                    objectName: "tamSatir"
                    x: 16
                    width: ListView.view.width - 32
                    cubuk: kok.cubuk
                    renk: kok.renk
                    onClicked: kok.ac(satir.hedef)
                }
            }
            BosDurum {
                objectName: "eslesenYok"
                visible: liste.count === 0 && filtreAlani.text.length > 0
                anchors.centerIn: parent
                width: parent.width - 80
                ikon: "magnifyingglass"
                baslik: "Eşleşen yok"
                aciklama: "Adında “" + filtreAlani.text + "” geçen kimse ya da grup bu listede yok."
                eylem: "Filtreyi temizle"
                onEylemSecildi: {
                    filtreAlani.text = ""
                    filtreAlani.forceActiveFocus()
                }
            }
        }
        Rectangle { color: Renk.ayirici; implicitHeight: 1; Layout.fillWidth: true }
        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Layout.margins: 12
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Text {
                objectName: "satirSayisi"
                text: (kok.liste ? kok.liste.sayiMetni : "0") + " satır"
                      + (filtreAlani.text.length > 0 ? " · " + liste.count + " eşleşen" : "")
                      + (liste.count >= 500 ? " · ilk 500 gösteriliyor" : "")
                font.pixelSize: Yazi.callout
                color: Renk.ikincil
                Layout.fillWidth: true
            }
            Dugme {
                objectName: "csvKaydet"
                text: "CSV olarak kaydet"
                onClicked: kok.csvIstendi()
            }
        }
    }
}
