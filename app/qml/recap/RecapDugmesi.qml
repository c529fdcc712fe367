// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orlivo

// A button of the story: its text, optionally led by a symbol, on a
// translucent ground, or dark on white for the main action (`ana`). Pressed
// it shows so; `tamam` colours it as done (the copied card).
Button {
    id: dugme
    property bool ana: false
    property bool tamam: false
    property string ikon: ""
    property real yaricap: 6          // height / 2 for a pill
    property real opaklik: 0.18       // of the ground of a plain button
    readonly property color zeminRengi: tamam ? RecapTema.kopyalandi
                                      : ana ? (down ? Qt.darker(RecapTema.metin, 1.15) : RecapTema.metin)
                                      : RecapTema.saydam(down ? 0.28 : opaklik)

    padding: 8
    horizontalPadding: 14
    font.pixelSize: Yazi.body
    // The text alone is centred in the button; with a symbol it leads.
    contentItem: Item {
        implicitWidth: children[dugme.ikon === "" ? 0 : 1].implicitWidth
        implicitHeight: children[dugme.ikon === "" ? 0 : 1].implicitHeight
        Text {
            anchors.fill: parent
            visible: dugme.ikon === ""
            text: dugme.text
            font: dugme.font
            color: dugme.ana ? RecapTema.koyuMetin : RecapTema.metin
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        RecapMetni {
            anchors.fill: parent
            visible: dugme.ikon !== ""
            metin: dugme.text
            ikon: dugme.ikon
            renk: dugme.ana ? RecapTema.koyuMetin : RecapTema.metin
            boyut: dugme.font.pixelSize
        }
    }
    background: Rectangle {
        radius: dugme.yaricap
        color: dugme.zeminRengi
        Behavior on color { enabled: !Hareket.azalt; ColorAnimation { duration: 150 } }
    }
    OdakHalkasi { yaricap: dugme.yaricap }
}
