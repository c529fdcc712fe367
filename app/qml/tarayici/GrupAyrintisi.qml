// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// One group in the current period: figures and who talks and sends media most.
KaydirmaliSayfa {
    id: kok
    required property Tarayici tarayici
    property int g: -1
    readonly property grupAyrintisi d: ayrinti.grupBilgisi
    Ayrinti { id: ayrinti; tarayici: kok.tarayici; grup: true; no: kok.g }
    signal git(hedef nereye)

    icerikGorunur: d.gecerli
    aralik: 16

    SayfaBasligi {
        baslik: kok.d.ad
        alt: (kok.d.ayrildim ? "Bu gruptan ayrıldın · " : "") + Ortam.uygulama.donemBasligi
        Layout.fillWidth: true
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
                Layout.fillHeight: true
                Layout.preferredWidth: 1
            }
        }
        Item { Layout.fillWidth: true; Layout.preferredWidth: 1 }
    }
    RowLayout {
        spacing: 16
        Layout.fillWidth: true
        UyeSiralamasi {
            objectName: "enCokKonusan"
            baslik: "En çok konuşan"
            satirlar: kok.d.enCokKonusan
            renk: Renk.mor
            onGit: h => kok.git(h)
        }
        UyeSiralamasi {
            objectName: "enCokMedyaGonderen"
            baslik: "En çok medya gönderen"
            satirlar: kok.d.enCokMedyaGonderen
            renk: Renk.pembe
            onGit: h => kok.git(h)
        }
    }

    // A member ranking; the user's own row is shown but opens nothing.
    component UyeSiralamasi: ColumnLayout {
        id: liste
        property string baslik
        property list<siraSatiri> satirlar   // at most 15
        property color renk
        signal git(hedef nereye)
        spacing: 6
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        Text {
            text: liste.baslik
            font.pixelSize: Yazi.headline
            font.weight: Font.DemiBold
            color: Renk.metin
        }
        Text {
            visible: liste.satirlar.length === 0
            text: "Bu dönemde yok"
            color: Renk.ucuncul
            font.pixelSize: Yazi.body
        }
        Repeater {
            model: liste.satirlar
            SiraSatirGorunum {
                required property siraSatiri modelData
                objectName: "uyeSatiri"
                satir: modelData
                renk: liste.renk
                enabled: modelData.acilir
                Layout.fillWidth: true
                onClicked: liste.git(modelData.hedef)
            }
        }
    }
}
