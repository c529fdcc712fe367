// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// Asks before a saved card replaces an existing file, in the recap's words
// and colours.
Dialog {
    id: soru
    objectName: "uzerineYazSorusu"
    property string yol: ""
    property string dosyaAdi: ""   // the name `yol` ends in, as the page's save message says it
    signal onaylandi(string yol)

    function sor(yeniYol) {
        yol = yeniYol
        open()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(380, parent ? parent.width - 40 : 380)
    modal: true
    // It takes the keys while open: Escape closes it, and the arrows beneath
    // no longer turn the page and drop the save.
    focus: true
    padding: 20
    background: Rectangle { radius: 14; color: RecapTema.panel; border.color: RecapTema.panelKenari }

    component Dugme: RecapDugmesi {
        padding: 7
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
    }

    contentItem: ColumnLayout {
        spacing: 16
        Text {
            Layout.fillWidth: true
            text: Metin.t("uzerineYaz", [soru.dosyaAdi])
            color: RecapTema.metin
            wrapMode: Text.Wrap
            font.pixelSize: Yazi.body
            horizontalAlignment: Text.AlignLeft
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 10
            Dugme {
                objectName: "vazgecDugmesi"
                focus: true  // Enter keeps the file; replacing it is a deliberate Tab away
                text: Metin.t("vazgec")
                onClicked: soru.reject()
            }
            Dugme {
                objectName: "degistirDugmesi"
                ana: true
                text: Metin.t("degistir")
                onClicked: {
                    soru.accept()
                    soru.onaylandi(soru.yol)
                }
            }
        }
    }
}
