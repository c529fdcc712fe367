// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// A ranked-list card: title, description and the top rows, with the whole
// list one click away in a sheet, and the list as a CSV file.
KartZemini {
    id: kok
    property string baslik
    property string aciklama
    property string ikon
    property color renk: Renk.mavi
    property SiraListesi liste: null
    property bool cubuk: true
    property int adet: 5
    property string bosMetin: "Bu dönemde yok"   // why the list is empty
    readonly property int sayi: liste ? liste.sayi : 0
    readonly property list<siraSatiri> satirlar: liste ? liste.ilk(adet) : []
    property siraSatiri bosSatir   // stands in for a row the list no longer has

    // The whole list's sheet, its filter focused.
    function tumunuAc() { tamListe.open() }

    radius: Olcu.kartYaricap
    implicitHeight: sutun.implicitHeight + 2 * Olcu.kartKenari

    ColumnLayout {
        id: sutun
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Olcu.kartKenari }
        spacing: 10

        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Ikon {
                ad: kok.ikon
                renk: kok.renk
                boyut: Yazi.headline + 2
                Layout.preferredWidth: 22
            }
            Text {
                text: kok.baslik
                font.pixelSize: Yazi.headline
                font.weight: Font.DemiBold
                color: Renk.metin
                Layout.fillWidth: true
                elide: Text.ElideRight
            }
            BaglantiDugmesi {
                objectName: "tumuDugmesi"
                visible: kok.adet < kok.sayi
                metin: "Tümü (" + (kok.liste ? kok.liste.sayiMetni : "") + ")"
                onClicked: tamListe.open()
            }
            AbstractButton {
                id: csv
                objectName: "kartCsv"
                OdakHalkasi { yaricap: Olcu.satirYaricap }
                visible: kok.sayi > 0
                hoverEnabled: true
                implicitWidth: 22
                implicitHeight: 22
                Accessible.name: "CSV olarak kaydet"
                background: Rectangle {
                    radius: Olcu.satirYaricap
                    color: csv.hovered ? Renk.uzerinde : "transparent"
                }
                contentItem: Ikon { ad: "square.and.arrow.up"; renk: Renk.vurgu; boyut: Yazi.body + 1 }
                onClicked: kaydetme.ac()
                Ipucu { text: "CSV olarak kaydet"; gosterilsin: csv.hovered }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }
        Text {
            text: kok.aciklama
            font.pixelSize: Yazi.caption
            color: Renk.ikincil
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Text {
            objectName: "bos"
            visible: kok.sayi === 0
            text: kok.bosMetin
            font.pixelSize: Yazi.callout
            color: Renk.ucuncul
            wrapMode: Text.Wrap
            topPadding: 6
            bottomPadding: 6
            Layout.fillWidth: true
        }
        ColumnLayout {
            visible: kok.sayi > 0
            spacing: 2
            Layout.fillWidth: true
            Repeater {
                // A count, not the rows: a new period then rebinds the rows
                // already made instead of making them again.
                model: kok.satirlar.length
                SiraSatirGorunum {
                    required property int index
                    objectName: "kartSatiri"
                    satir: kok.satirlar[index] ?? kok.bosSatir
                    cubuk: kok.cubuk
                    renk: kok.renk
                    Layout.fillWidth: true
                    onClicked: Ortam.uygulama.secim = satir.hedef
                }
            }
        }
    }

    CsvKaydetme { id: kaydetme; liste: kok.liste; baslik: kok.baslik }
    TamListe {
        id: tamListe
        baslik: kok.baslik
        liste: kok.liste
        renk: kok.renk
        cubuk: kok.cubuk
        onCsvIstendi: kaydetme.ac()
    }
}
