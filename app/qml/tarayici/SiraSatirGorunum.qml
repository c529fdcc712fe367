import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// One clickable row of a ranked list: rank, name, value and an optional bar.
AbstractButton {
    id: kok
    property int sira: 0
    property var satir: ({})   // {ad, etiket, hedef}
    property real oran: -1      // bar length 0..1; below 0: no bar
    property color renk: Renk.mavi
    readonly property bool uzerinde: hovered

    hoverEnabled: true
    leftPadding: 6
    rightPadding: 6
    topPadding: 5
    bottomPadding: 5
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.name: (satir.ad ?? "") + " " + (satir.etiket ?? "")

    background: Rectangle {
        radius: 6
        color: kok.uzerinde ? Qt.rgba(Renk.metin.r, Renk.metin.g, Renk.metin.b, 0.06)
                            : "transparent"
    }

    contentItem: RowLayout {
        spacing: 10

        Text {
            text: kok.sira
            font.pixelSize: Yazi.callout
            color: Renk.ikincil
            horizontalAlignment: Text.AlignRight
            Layout.preferredWidth: 24
        }
        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true
            RowLayout {
                spacing: 8
                Layout.fillWidth: true
                Text {
                    text: kok.satir.ad ?? ""
                    font.pixelSize: Yazi.body
                    color: Renk.metin
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Layout.fillWidth: true
                }
                Text {
                    text: kok.satir.etiket ?? ""
                    font.pixelSize: Yazi.callout
                    color: Renk.ikincil
                }
            }
            Item {
                id: serit
                visible: kok.oran >= 0
                implicitHeight: 4
                Layout.fillWidth: true
                Rectangle {
                    height: 4
                    radius: 2
                    width: Math.max(kok.oran * serit.width, 3)
                    color: Qt.rgba(kok.renk.r, kok.renk.g, kok.renk.b, 0.55)
                }
            }
        }
    }
}
