// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlivo

// Exported chats do not always say which sender is the user: asks, with
// each candidate's messages, and reads them again with the one chosen.
Item {
    id: kart
    property list<aday> adaylar: Ortam.uygulama.adaylar  // most messages first
    property bool turkce: false  // the browser speaks Turkish, the recap the chosen language
    property color renk: Renk.metin

    function metin(anahtar, argumanlar) {
        return turkce ? Metin.turkce(anahtar, argumanlar || []) : Metin.t(anahtar, argumanlar || [])
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(460, kart.width - 48)
        spacing: 12

        Text {
            objectName: "soru"
            text: kart.metin("kimSensin")
            color: kart.renk
            font.pixelSize: Yazi.title2
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Text {
            text: kart.metin("kimSensinAlt")
            color: Qt.rgba(kart.renk.r, kart.renk.g, kart.renk.b, 0.6)
            font.pixelSize: Yazi.body
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.bottomMargin: 6
        }
        Repeater {
            model: kart.adaylar
            delegate: Dugme {
                id: adayDugmesi
                required property aday modelData
                required property int index
                objectName: "aday" + index
                belirgin: index === 0
                text: modelData.ad + "  ·  " + kart.metin("mesajSayisi", [Metin.tam(modelData.mesaj)])
                Layout.fillWidth: true
                onClicked: Ortam.uygulama.beniSec(adayDugmesi.modelData.ad)
            }
        }
    }
}
