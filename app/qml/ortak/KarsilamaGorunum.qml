// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Orlivo

// The first screen when nothing was found where the client keeps its data:
// what Orlivo does and promises, then the ways to one's own data, each with a
// line on how and a button, and the sample. Every way opens through the same
// folder or file choice; the reader tells what it was given.
Item {
    id: kok
    // The browser speaks Turkish whatever the recap's language.
    property bool turkce: false
    property color metinRengi: Renk.metin
    property color ikincilRenk: Renk.ikincil
    // Filled buttons on the recap's dark ground, bordered ones in the browser.
    property bool belirginDugmeler: false

    function yazi(anahtar, argumanlar) {
        return turkce ? Metin.turkce(anahtar, argumanlar || []) : Metin.t(anahtar, argumanlar || [])
    }
    function sec(dosya) {
        if (dosya) dosyaSecici.open()
        else klasorSecici.open()
    }

    readonly property var yollar: [
        { kod: "iphone", baslik: yazi("yolIphone"),
          nasil: yazi("yolIphoneNasil", [Metin.yalit("idevicebackup2 backup")]), dosya: false },
        { kod: "android", baslik: yazi("yolAndroid", [Metin.yalit("msgstore.db")]),
          nasil: yazi("yolAndroidNasil", [Metin.yalit("msgstore.db")]), dosya: true },
        { kod: "disari", baslik: yazi("yolDisari"), nasil: yazi("yolDisariNasil"), dosya: true },
        { kod: "mac", baslik: yazi("yolMac"),
          nasil: yazi("yolMacNasil", [Metin.yalit("~/Library/Group Containers/group.net.whatsapp.WhatsApp.shared")]),
          dosya: false }
    ]

    Flickable {
        anchors.fill: parent
        contentHeight: Math.max(height, sutun.implicitHeight + 48)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: sutun
            width: Math.min(kok.width - 48, 560)
            x: (kok.width - width) / 2
            y: Math.max(24, (parent.height - implicitHeight) / 2)
            spacing: 18

            ColumnLayout {
                spacing: 6
                Layout.fillWidth: true
                Text {
                    objectName: "ne"
                    Layout.fillWidth: true
                    text: kok.yazi("karsilamaBaslik")
                    color: kok.metinRengi
                    font.pixelSize: Yazi.title2
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
                Text {
                    objectName: "soz"
                    Layout.fillWidth: true
                    text: kok.yazi("karsilamaSoz")
                    color: kok.ikincilRenk
                    font.pixelSize: Yazi.body
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }

            Repeater {
                model: kok.yollar
                // Anchors, not a row layout: they follow the mirrored direction
                // and keep each button beside its own lines.
                Item {
                    id: satir
                    required property var modelData
                    objectName: "yol_" + modelData.kod
                    Layout.fillWidth: true
                    implicitHeight: Math.max(metinler.implicitHeight, dugme.implicitHeight)
                    Column {
                        id: metinler
                        anchors.left: parent.left
                        anchors.right: dugme.left
                        anchors.rightMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Text {
                            width: parent.width
                            text: satir.modelData.baslik
                            color: kok.metinRengi
                            font.pixelSize: Yazi.body
                            font.weight: Font.DemiBold
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignLeft
                        }
                        Text {
                            width: parent.width
                            text: satir.modelData.nasil
                            color: kok.ikincilRenk
                            font.pixelSize: Yazi.callout
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignLeft
                        }
                    }
                    Dugme {
                        id: dugme
                        objectName: "sec"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        belirgin: kok.belirginDugmeler
                        text: kok.yazi(satir.modelData.dosya ? "dosyaSec" : "klasorSec")
                        onClicked: kok.sec(satir.modelData.dosya)
                    }
                }
            }

            Dugme {
                objectName: "ornegiGoster"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 6
                belirgin: kok.belirginDugmeler
                text: kok.yazi("ornegiGoster")
                onClicked: Ortam.uygulama.ornegiAc()
            }
        }
    }

    KlasorSecici {
        id: klasorSecici
        objectName: "klasorSecici"
        title: kok.yazi("klasorSec")
        rejectLabel: kok.yazi("vazgec")
        onAccepted: Ortam.uygulama.klasorSec(selectedFolder)
    }
    FileDialog {
        id: dosyaSecici
        objectName: "dosyaSecici"
        title: kok.yazi("dosyaSec")
        rejectLabel: kok.yazi("vazgec")
        fileMode: FileDialog.OpenFile
        onAccepted: Ortam.uygulama.klasorSec(selectedFile)
    }
}
