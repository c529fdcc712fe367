// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// One group's members, each with the other groups they share with me.
RowLayout {
    id: kok
    required property Bulucu bulucu
    property int grup: -1   // chosen chat index; -1: none
    readonly property list<grupSatiri> secenekler: bulucu.hazir ? bulucu.grupSecenekleri(filtre.text) : []
    readonly property uyeListesi uyeGruplari: bulucu.uyeGruplari(grup)

    // Ctrl+F: the group-name filter.
    function filtreyeOdaklan() {
        filtre.forceActiveFocus()
        filtre.selectAll()
    }

    visible: bulucu.hazir
    spacing: 16

    ColumnLayout {
        spacing: 8
        // Fixed: the texts beside it, wider unwrapped than the room left,
        // would otherwise take its width as a group is chosen.
        Layout.preferredWidth: 300
        Layout.minimumWidth: 300
        Layout.maximumWidth: 300
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignTop
        Text {
            text: "Grup seç"
            font.pixelSize: Yazi.headline
            font.weight: Font.DemiBold
            color: Renk.metin
        }
        MetinAlani {
            id: filtre
            objectName: "grupFiltresi"
            placeholderText: "Grup adı…"
            Layout.fillWidth: true
        }
        Rectangle {
            border.color: Renk.ayirici
            color: Renk.palet.window
            radius: Olcu.satirYaricap
            Layout.fillWidth: true
            Layout.fillHeight: true
            ListView {
                objectName: "grupSecenekleri"
                anchors.fill: parent
                anchors.margins: 4
                visible: count > 0
                clip: true
                spacing: 1
                model: kok.secenekler
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                delegate: AbstractButton {
                    id: secenek
                    required property grupSatiri modelData
                    readonly property bool secili: modelData.hedef.no === kok.grup
                    OdakHalkasi { yaricap: Olcu.satirYaricap }
                    width: ListView.view.width
                    hoverEnabled: true
                    padding: 6
                    leftPadding: 8
                    Accessible.name: secenek.modelData.ad
                    background: Rectangle {
                        radius: Olcu.satirYaricap
                        color: secenek.secili ? Renk.secili : secenek.hovered ? Renk.uzerinde : "transparent"
                    }
                    contentItem: Text {
                        text: secenek.modelData.ad
                        font.pixelSize: Yazi.body
                        font.weight: secenek.secili ? Font.DemiBold : Font.Normal
                        color: Renk.metin
                        elide: Text.ElideRight
                    }
                    onClicked: kok.grup = secenek.modelData.hedef.no
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }
            }
            BosDurum {
                objectName: "eslesenYok"
                visible: kok.secenekler.length === 0
                anchors.centerIn: parent
                width: parent.width - 32
                ikon: "magnifyingglass"
                baslik: filtre.text.length > 0 ? "Eşleşen yok" : "Grup yok"
                aciklama: filtre.text.length > 0 ? "Adında “" + filtre.text + "” geçen, üyesi olduğun grup yok."
                                                 : "Üyesi olduğun bir grup yok."
                eylem: filtre.text.length > 0 ? "Filtreyi temizle" : ""
                onEylemSecildi: {
                    filtre.text = ""
                    filtre.forceActiveFocus()
                }
            }
        }
    }
    ColumnLayout {
        spacing: 8
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignTop
        Text {
            visible: kok.grup < 0
            text: "Soldan bir grup seç: o gruptaki herkesin seninle başka hangi gruplarda olduğunu gösterir."
            color: Renk.ikincil
            font.pixelSize: Yazi.body
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Text {
            visible: kok.grup >= 0
            text: kok.uyeGruplari.baslik
            font.pixelSize: Yazi.headline
            font.weight: Font.DemiBold
            color: Renk.metin
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Text {
            objectName: "uyeSayisi"
            visible: kok.grup >= 0
            text: kok.uyeGruplari.aciklama
            color: Renk.ikincil
            font.pixelSize: Yazi.body
        }
        KartZemini {
            visible: kok.grup >= 0 && kok.uyeGruplari.uyeler.length > 0
            radius: Olcu.listeYaricap
            Layout.fillWidth: true
            Layout.fillHeight: true
            ListView {
                objectName: "uyeler"
                anchors.fill: parent
                anchors.margins: 12
                clip: true
                spacing: 4
                model: kok.uyeGruplari.uyeler
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                delegate: UyeGirisi {
                    width: ListView.view.width - 12
                }
            }
        }
    }
}
