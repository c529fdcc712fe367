// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// People with a count of shared groups: a description, the total and the rows.
ColumnLayout {
    id: kok
    property string aciklama
    property kisiListesi liste
    property string bosAciklama    // why nobody qualifies
    readonly property list<siraSatiri> satirlar: liste.satirlar

    spacing: 10

    Text {
        text: kok.aciklama
        color: Renk.ikincil
        font.pixelSize: Yazi.body
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Text {
        objectName: "toplam"
        text: kok.liste.sayiMetni
        font.pixelSize: Yazi.headline
        font.weight: Font.DemiBold
        color: Renk.metin
    }
    BosDurum {
        objectName: "bosListe"
        visible: kok.satirlar.length === 0
        ikon: "person.2"
        baslik: "Kimse yok"
        aciklama: kok.bosAciklama
        Layout.fillWidth: true
        Layout.topMargin: 24
    }
    Item {
        visible: kok.satirlar.length === 0
        Layout.fillHeight: true
    }
    KartZemini {
        visible: kok.satirlar.length > 0
        radius: Olcu.listeYaricap
        Layout.fillWidth: true
        Layout.fillHeight: true
        ListView {
            objectName: "satirlar"
            anchors.fill: parent
            anchors.margins: 10
            clip: true
            spacing: 2
            model: kok.satirlar
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            delegate: SiraSatirGorunum {
                required property siraSatiri modelData
                width: ListView.view.width - 12
                satir: modelData
                renk: Renk.lacivert
                onClicked: Ortam.uygulama.secim = modelData.hedef
            }
        }
    }
}
