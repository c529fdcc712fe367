// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlivo

// A short message over the page for a few seconds, with an optional action
// (such as showing the saved file's folder); a click on the text dismisses it.
// An error is marked as one and stays until it is dismissed or replaced.
Rectangle {
    id: ileti
    objectName: "ileti"
    property string metin: ""
    property string eylem: ""      // the action's label
    property string hedef: ""      // handed to eylemSecildi; no action when empty
    property bool hata: false
    signal eylemSecildi(string hedef)

    function goster(yeniMetin, yeniHedef, yeniEylem, yeniHata) {
        metin = yeniMetin
        hedef = yeniHedef
        if (yeniEylem !== undefined) eylem = yeniEylem
        hata = yeniHata === true
        acik = true
        sure.restart()
    }
    property bool acik: false

    visible: acik
    implicitHeight: satir.implicitHeight + 20
    radius: 10
    color: RecapTema.ileti
    border.color: hata ? RecapTema.hata : RecapTema.panelKenari
    border.width: hata ? 2 : 1

    Timer { id: sure; interval: 6000; onTriggered: if (!ileti.hata) ileti.acik = false }
    MouseArea { anchors.fill: parent; onClicked: ileti.acik = false }

    RowLayout {
        id: satir
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10
        Ikon {
            visible: ileti.hata
            ad: "exclamationmark.triangle"
            renk: RecapTema.hata
            boyut: Yazi.body
        }
        Text {
            objectName: "iletiMetni"
            Layout.fillWidth: true
            text: ileti.metin
            color: RecapTema.metin
            font.pixelSize: Yazi.callout
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
        }
        RecapDugmesi {
            objectName: "iletiEylemi"
            visible: ileti.hedef !== ""
            padding: 5
            horizontalPadding: 10
            font.pixelSize: Yazi.callout
            font.weight: Font.DemiBold
            text: ileti.eylem
            onClicked: ileti.eylemSecildi(ileti.hedef)
        }
    }
}
