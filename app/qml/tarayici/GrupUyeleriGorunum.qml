import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// One group's members, each with the other groups they share with me.
RowLayout {
    id: kok
    required property Uygulama uygulama
    required property Bulucu bulucu
    property int grup: -1   // chosen chat index; -1: none
    readonly property var secenekler: bulucu.hazir ? bulucu.grupSecenekleri(filtre.text) : []
    readonly property var uyeGruplari: bulucu.hazir && grup >= 0 ? bulucu.uyeGruplari(grup) : ({})

    visible: bulucu.hazir
    spacing: 16

    ColumnLayout {
        spacing: 8
        Layout.preferredWidth: 300
        Layout.maximumWidth: 300
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignTop
        Text {
            text: "Grup seç"
            font.pixelSize: Yazi.headline
            font.weight: Font.DemiBold
            color: Renk.metin
        }
        TextField {
            id: filtre
            objectName: "grupFiltresi"
            placeholderText: "Grup adı…"
            Layout.fillWidth: true
        }
        Rectangle {
            border.color: Renk.ayirici
            color: Renk.palet.window
            Layout.fillWidth: true
            Layout.fillHeight: true
            ListView {
                objectName: "grupSecenekleri"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                model: kok.secenekler
                ScrollBar.vertical: ScrollBar {}
                delegate: ItemDelegate {
                    required property var modelData
                    width: ListView.view.width
                    text: modelData.ad
                    highlighted: modelData.no === kok.grup
                    onClicked: kok.grup = modelData.no
                }
            }
        }
    }
    ColumnLayout {
        spacing: 8
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignTop
        Text {
            visible: kok.grup < 0
            text: "Soldan bir grup seç: o gruptaki herkesin seninle başka hangi gruplarda olduğunu gösterir."
            color: Renk.ikincil
            font.pixelSize: Yazi.body
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Text {
            visible: kok.grup >= 0
            text: kok.uyeGruplari.baslik ?? ""
            font.pixelSize: Yazi.headline
            font.weight: Font.DemiBold
            color: Renk.metin
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Text {
            objectName: "uyeSayisi"
            visible: kok.grup >= 0
            text: kok.uyeGruplari.aciklama ?? ""
            color: Renk.ikincil
            font.pixelSize: Yazi.body
        }
        KartZemini {
            visible: kok.grup >= 0
            radius: 12
            Layout.fillWidth: true
            Layout.fillHeight: true
            ListView {
                objectName: "uyeler"
                anchors.fill: parent
                anchors.margins: 12
                clip: true
                spacing: 4
                model: kok.uyeGruplari.uyeler ?? []
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
                delegate: UyeGirisi {
                    width: ListView.view.width - 12
                    uygulama: kok.uygulama
                }
            }
        }
    }
}
