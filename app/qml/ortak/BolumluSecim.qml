// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// A segmented control: one exclusive segment per title. The segments share the
// width equally, each as wide as the widest title in bold, so choosing one
// moves nothing. Left and right arrows move the choice when it has the focus.
Rectangle {
    id: kok
    property var secenekler: []   // segment titles (Qt 6.4 binds a QStringList to no list<string>)
    property int secili: 0
    signal secildi(int no)

    function sec(no) {
        if (no < 0 || no >= secenekler.length || no === secili) return
        secili = no
        secildi(no)
    }

    FontMetrics { id: olcu; font.pixelSize: Yazi.body; font.weight: Font.DemiBold }
    readonly property real enGenis: Math.ceil(Math.max(0, ...secenekler.map(s => olcu.advanceWidth(s)))) + 24

    radius: Olcu.dugmeYaricap + 1
    color: Renk.zemin
    border.color: Renk.ayirici
    opacity: enabled ? 1 : 0.45
    implicitHeight: Olcu.secimYuksekligi
    implicitWidth: secenekler.length * (enGenis + 2) + 2
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    Keys.onLeftPressed: sec(secili - 1)
    Keys.onRightPressed: sec(secili + 1)

    RowLayout {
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
                focusPolicy: Qt.NoFocus
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: kok.enGenis
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData
                background: Rectangle {
                    radius: Olcu.dugmeYaricap - 1
                    color: dugme.checked ? Renk.palet.window
                                         : dugme.hovered ? Renk.uzerinde : "transparent"
                    border.color: dugme.checked ? Renk.ayirici
                                : kok.activeFocus && dugme.index === kok.secili ? Renk.vurgu : "transparent"
                }
                contentItem: Text {
                    text: dugme.modelData
                    font.pixelSize: Yazi.body
                    font.weight: dugme.checked ? Font.DemiBold : Font.Normal
                    color: Renk.metin
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                onClicked: kok.sec(index)
            }
        }
    }
    Rectangle {
        visible: kok.activeFocus
        anchors.fill: parent
        anchors.margins: -2
        radius: kok.radius + 2
        color: "transparent"
        border.color: Renk.vurgu
        border.width: 2
    }
}
