import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// A segmented control: one exclusive segment per title.
KartZemini {
    id: kok
    property var secenekler: []   // segment titles
    property int secili: 0
    signal secildi(int no)

    radius: 7
    border.color: Renk.ayirici
    implicitHeight: 26
    implicitWidth: satir.implicitWidth + 4

    RowLayout {
        id: satir
        anchors.fill: parent
        anchors.margins: 2
        spacing: 2
        Repeater {
            model: kok.secenekler
            AbstractButton {
                id: dugme
                required property string modelData
                required property int index
                checked: index === kok.secili
                hoverEnabled: true
                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitWidth: yazi.implicitWidth + 20
                Accessible.name: modelData
                background: Rectangle {
                    radius: 5
                    color: dugme.checked ? Renk.palet.window
                                         : dugme.hovered ? Qt.rgba(Renk.metin.r, Renk.metin.g,
                                                                   Renk.metin.b, 0.05)
                                                         : "transparent"
                    border.color: dugme.checked ? Renk.ayirici : "transparent"
                }
                contentItem: Text {
                    id: yazi
                    text: dugme.modelData
                    font.pixelSize: Yazi.body
                    font.weight: dugme.checked ? Font.DemiBold : Font.Normal
                    color: Renk.metin
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                onClicked: {
                    kok.secili = index
                    kok.secildi(index)
                }
            }
        }
    }
}
