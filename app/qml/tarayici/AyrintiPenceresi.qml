// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// The detail sheet: a person or group page, and the pages walked to from it.
// "‹ Geri" walks back; "Kapat" and Escape close the whole sheet.
Popup {
    id: kok
    required property Tarayici tarayici
    readonly property alias derinlik: yigin.depth

    // Shows `hedef` (a person or group target) as the root page, with an empty path.
    function ac(hedef) {
        yigin.clear()
        git(hedef)
        open()
    }
    // Made here, not by the stack: Qt 6.4's stack makes no component of a
    // bound document. A page goes when the stack lets it go.
    function git(hedef) { yigin.push(sayfa.createObject(yigin, { hedef: hedef })) }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 640
    height: 700
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.25) }
    background: Rectangle { color: Renk.palet.window; radius: Olcu.kutuYaricap; border.color: Renk.ayirici }
    onClosed: {
        yigin.clear()
        Ortam.uygulama.secim = undefined
    }

    OdakDonusu { target: kok }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AyrintiBasligi {
            geriVar: yigin.depth > 1
            onGeri: yigin.pop()
            onKapat: kok.close()
            Layout.fillWidth: true
        }
        StackView {
            id: yigin
            objectName: "yigin"
            clip: true
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    Component {
        id: sayfa
        // A person's or a group's page, as `hedef` says.
        Yukleyici {
            id: sayfaYeri
            property hedef hedef
            StackView.onRemoved: destroy()
            bilesen: hedef.grup ? grupSayfasi : kisiSayfasi
            Component {
                id: kisiSayfasi
                KisiAyrintisi {
                    tarayici: kok.tarayici
                    k: sayfaYeri.hedef.no
                    onGit: h => kok.git(h)
                }
            }
            Component {
                id: grupSayfasi
                GrupAyrintisi {
                    tarayici: kok.tarayici
                    g: sayfaYeri.hedef.no
                    onGit: h => kok.git(h)
                }
            }
        }
    }
}
