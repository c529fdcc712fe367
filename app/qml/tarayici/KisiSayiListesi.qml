import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// People with a count of shared groups: a description, the total and the rows.
ColumnLayout {
    id: kok
    required property Uygulama uygulama
    property string aciklama
    property var liste: ({})   // {sayiMetni, satirlar: at most 300 rows}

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
        text: kok.liste.sayiMetni ?? "0 kişi"
        font.pixelSize: Yazi.headline
        font.weight: Font.DemiBold
        color: Renk.metin
    }
    KartZemini {
        radius: 12
        Layout.fillWidth: true
        Layout.fillHeight: true
        ListView {
            objectName: "satirlar"
            anchors.fill: parent
            anchors.margins: 10
            clip: true
            spacing: 2
            model: kok.liste.satirlar ?? []
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
            delegate: SiraSatirGorunum {
                required property var modelData
                width: ListView.view.width - 12
                sira: modelData.sira
                satir: modelData
                oran: modelData.oran
                renk: Renk.lacivert
                onClicked: kok.uygulama.secim = modelData.hedef
            }
        }
    }
}
