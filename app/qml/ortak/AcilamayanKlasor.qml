// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlivo

// Said where the file manager did not answer: the folder it should have
// shown, and its path to copy instead.
ColumnLayout {
    id: kok
    objectName: "acilamayanKlasor"
    property string yol
    property bool turkce: false   // the browser's Turkish, else the recap's language
    property color renk: Renk.ikincil
    property bool belirgin: false
    spacing: 6

    function yazi(anahtar, argumanlar) {
        return turkce ? Metin.turkce(anahtar, argumanlar || []) : Metin.t(anahtar, argumanlar || [])
    }

    Text {
        Layout.fillWidth: true
        text: kok.yazi("dosyaYoneticisiYok", [Metin.yalit(kok.yol)])
        color: kok.renk
        font.pixelSize: Yazi.callout
        wrapMode: Text.WrapAnywhere
        horizontalAlignment: Text.AlignHCenter
    }
    Dugme {
        objectName: "yoluKopyala"
        Layout.alignment: Qt.AlignHCenter
        belirgin: kok.belirgin
        text: kopyalandi.running ? kok.yazi("kopyalandi") : kok.yazi("yoluKopyala")
        onClicked: {
            Masaustu.panoyaYaz(kok.yol)
            kopyalandi.restart()
        }
        Timer { id: kopyalandi; interval: 2000 }
    }
}
