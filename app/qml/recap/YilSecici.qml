// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orlivo

// The recap's year, beside the progress strip: every year with messages,
// newest first (and the chosen one, even when it has none).
ComboBox {
    id: secici
    readonly property var yillar: {
        if (!Ortam.uygulama) return []
        const liste = Ortam.uygulama.yillar.slice()
        if (liste.indexOf(Ortam.uygulama.yil) < 0) liste.push(Ortam.uygulama.yil)
        return liste.sort((a, b) => b - a)
    }
    signal secildi()

    model: yillar.map(y => Metin.yalin(y))
    currentIndex: Ortam.uygulama ? yillar.indexOf(Ortam.uygulama.yil) : -1
    Accessible.name: Metin.t("yilSecici")
    font.pixelSize: Yazi.callout
    font.weight: Font.DemiBold
    implicitWidth: 84
    implicitHeight: 26
    leftPadding: 10
    rightPadding: 24
    // Below the chooser, which sits at the window's top edge.
    RecapIpucu { gosterilsin: secici.hovered && !secici.popup.visible; text: Metin.t("yilSecici"); y: secici.height + 6 }

    onActivated: indeks => {
        Ortam.uygulama.yil = yillar[indeks]
        secildi()
    }

    contentItem: Text {
        text: secici.displayText
        font: secici.font
        color: RecapTema.metin
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
    }
    indicator: Ikon {
        x: secici.mirrored ? 8 : secici.width - width - 8
        anchors.verticalCenter: parent.verticalCenter
        ad: "chevron.right"
        boyut: Yazi.caption
        renk: RecapTema.metin
        rotation: 90
        opacity: 0.8
    }
    background: Rectangle {
        radius: height / 2
        color: RecapTema.saydam(secici.pressed || secici.popup.visible ? 0.28 : 0.16)
    }
    delegate: ItemDelegate {
        id: satir
        required property int index
        required property string modelData
        width: secici.width
        highlighted: secici.highlightedIndex === index
        contentItem: Text {
            text: satir.modelData
            color: RecapTema.metin
            font: secici.font
            horizontalAlignment: Text.AlignLeft
        }
        background: Rectangle { color: satir.highlighted ? RecapTema.saydam(0.16) : "transparent" }
    }
    OdakHalkasi { yaricap: height / 2 }
    // While the list is open it has the keys (Up, Down, Enter, Escape are the
    // chooser's own); the rest stop here instead of turning the page beneath.
    Keys.priority: Keys.AfterItem
    Keys.onPressed: olay => olay.accepted = popup.visible
    popup.background: Rectangle { radius: 8; color: RecapTema.panel; border.color: RecapTema.panelKenari }
}
