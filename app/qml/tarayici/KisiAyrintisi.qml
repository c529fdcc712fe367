// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// One person in the current period: balance, figures, who starts, common groups.
KaydirmaliSayfa {
    id: kok
    required property Tarayici tarayici
    property int k: -1
    readonly property kisiAyrintisi d: ayrinti.kisiBilgisi
    Ayrinti { id: ayrinti; tarayici: kok.tarayici; no: kok.k }
    signal git(hedef nereye)

    icerikGorunur: d.gecerli
    aralik: 16

    SayfaBasligi {
        baslik: kok.d.ad
        alt: (kok.d.rehberde ? "Rehberinde kayıtlı" : "Rehberinde yok") + " · " + Ortam.uygulama.donemBasligi
        Layout.fillWidth: true
    }
    ColumnLayout {
        objectName: "denge"
        visible: kok.d.birebir > 0
        spacing: 6
        Layout.fillWidth: true
        RowLayout {
            Layout.fillWidth: true
            Text {
                text: "Sen " + kok.d.benden
                font.pixelSize: Yazi.callout
                font.weight: Font.DemiBold
                color: Renk.yesil
                Layout.fillWidth: true
            }
            Text {
                text: kok.d.ondan + " O"
                font.pixelSize: Yazi.callout
                font.weight: Font.DemiBold
                color: Renk.camgobegi
            }
        }
        DengeCubugu {
            pay: kok.d.bendenPay
            Layout.fillWidth: true
        }
    }
    GridLayout {
        columns: 3
        rowSpacing: 10
        columnSpacing: 10
        Layout.fillWidth: true
        Repeater {
            model: kok.d.bilgiler
            Bilgi {
                required property bilgi modelData
                baslik: modelData.baslik
                deger: modelData.deger
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
    Text {
        objectName: "cumle"
        visible: text.length > 0
        text: kok.d.cumle
        color: Renk.ikincil
        font.pixelSize: Yazi.body
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Text {
        text: kok.d.ortakBaslik
        font.pixelSize: Yazi.headline
        font.weight: Font.DemiBold
        color: Renk.metin
    }
    Text {
        visible: kok.d.ortakGruplar.length === 0
        text: "Şu an ortak grubunuz yok."
        color: Renk.ikincil
        font.pixelSize: Yazi.body
    }
    ColumnLayout {
        spacing: 2
        Layout.fillWidth: true
        Repeater {
            model: kok.d.ortakGruplar
            AbstractButton {
                id: satir
                required property grupSatiri modelData
                objectName: "ortakGrup"
                OdakHalkasi { yaricap: Olcu.satirYaricap }
                hoverEnabled: true
                topPadding: 6
                bottomPadding: 6
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                Layout.fillWidth: true
                Accessible.name: modelData.ad
                background: Rectangle {
                    radius: Olcu.satirYaricap
                    color: satir.hovered ? Renk.uzerinde : "transparent"
                }
                contentItem: RowLayout {
                    spacing: 8
                    Ikon { ad: "person.3.fill"; renk: Renk.mor; boyut: Yazi.body + 2 }
                    Text {
                        text: satir.modelData.ad
                        font.pixelSize: Yazi.body
                        color: Renk.metin
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    Text {
                        text: satir.modelData.etiket
                        font.pixelSize: Yazi.body
                        color: Renk.ikincil
                    }
                    Ikon { ad: "chevron.right"; renk: Renk.ucuncul; boyut: Yazi.body }
                }
                onClicked: kok.git(satir.modelData.hedef)
            }
        }
    }
}
