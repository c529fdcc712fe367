// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// The sidebar: two sections of pages, and the privacy footer below them.
Rectangle {
    id: kok
    property string bolum: "kisiler"
    property list<string> kisayollari   // the pages in the order of their Ctrl+1, Ctrl+2, ... shortcuts
    signal secildi(string bolum)

    readonly property var bolumler: [
        { baslik: "İstatistikler", satirlar: [
            { bolum: "kisiler", ad: "Kişiler", ikon: "person.2" },
            { bolum: "gruplar", ad: "Gruplar", ikon: "person.3" },
            { bolum: "zaman", ad: "Zaman", ikon: "clock" } ] },
        { baslik: "Arama", satirlar: [
            { bolum: "arama", ad: "Ortak gruplar", ikon: "magnifyingglass" },
            { bolum: "kesfet", ad: "Keşfet", ikon: "sparkles" } ] }
    ]

    color: Renk.palet.window

    Flickable {
        objectName: "bolumler"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: altBilgi.top }
        clip: true
        contentHeight: liste.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ColumnLayout {
            id: liste
            width: parent.width
            spacing: 2
            Repeater {
                model: kok.bolumler
                ColumnLayout {
                    id: kisim
                    // A section of the sidebar: a JS object of the table above.
                    required property var modelData
                    spacing: 2
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    Text {
                        text: kisim.modelData.baslik
                        font.pixelSize: Yazi.caption
                        font.weight: Font.DemiBold
                        color: Renk.ikincil
                        Layout.leftMargin: 18
                        Layout.bottomMargin: 2
                    }
                    Repeater {
                        model: kisim.modelData.satirlar
                        AbstractButton {
                            id: satir
                            // A page of the section: a JS object of the table above.
                            required property var modelData
                            objectName: "bolum_" + modelData.bolum
                            readonly property bool secili: kok.bolum === modelData.bolum
                            OdakHalkasi { yaricap: Olcu.satirYaricap }
                            hoverEnabled: true
                            checkable: false
                            Layout.fillWidth: true
                            Layout.leftMargin: 8
                            Layout.rightMargin: 8
                            topPadding: 5
                            bottomPadding: 5
                            leftPadding: 10
                            rightPadding: 10
                            implicitHeight: implicitContentHeight + topPadding + bottomPadding
                            Accessible.name: modelData.ad
                            background: Rectangle {
                                radius: Olcu.satirYaricap
                                color: satir.secili ? Renk.secili
                                     : satir.hovered ? Renk.uzerinde : "transparent"
                            }
                            contentItem: RowLayout {
                                spacing: 8
                                Ikon {
                                    ad: satir.modelData.ikon
                                    renk: Renk.palet.highlight
                                    boyut: Yazi.body + 3
                                    Layout.preferredWidth: 20
                                }
                                Text {
                                    text: satir.modelData.ad
                                    font.pixelSize: Yazi.body
                                    color: Renk.metin
                                    Layout.fillWidth: true
                                }
                            }
                            onClicked: kok.secildi(satir.modelData.bolum)
                            Ipucu {
                                text: "Ctrl+" + (kok.kisayollari.indexOf(satir.modelData.bolum) + 1)
                                gosterilsin: satir.hovered
                            }
                        }
                    }
                }
            }
        }
    }
    // The footer: a plain column whose lines take its width, so its height
    // follows the wrapped lines at any sidebar width and the pages above
    // scroll in what is left.
    Column {
        id: altBilgi
        objectName: "gizlilik"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        spacing: 6
        Row {
            spacing: 4
            Ikon {
                ad: "lock.shield"
                renk: Renk.yesil
                boyut: Yazi.caption + 1
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: "İnternete bağlanmaz"
                font.pixelSize: Yazi.caption
                font.weight: Font.DemiBold
                color: Renk.yesil
            }
        }
        Text {
            objectName: "gizlilikMetni"
            width: parent.width
            text: Ortam.uygulama.mac ? "Veri bu Mac'ten çıkmaz; yalnız okunur, hiçbir şey kaydedilmez."
                                   : "Veri bu bilgisayardan çıkmaz; yalnız okunur, hiçbir şey kaydedilmez."
            font.pixelSize: Yazi.caption2
            color: Renk.ikincil
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "ilkYil"
            width: parent.width
            visible: Ortam.uygulama.ilkYil !== null && Ortam.uygulama.ilkYil !== undefined
            text: (Ortam.uygulama.mac ? "Mac'teki WhatsApp verisi: " : "WhatsApp verisi: ") + Ortam.uygulama.ilkYildan + " bugüne"
            font.pixelSize: Yazi.caption2
            color: Renk.ikincil
            wrapMode: Text.Wrap
        }
    }
    Rectangle {
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 1
        color: Renk.ayirici
    }
}
