// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// Picks people by name: chosen people as chips, suggestions while typing. The
// arrow keys move through the suggestions, Enter picks the highlighted one and
// Escape empties the field.
ColumnLayout {
    id: kok
    required property Bulucu bulucu
    property string baslik
    property string ikon
    property color renk: Renk.mavi
    // Person indexes in the order chosen: a plain array, as the page keeps them.
    property var secili: []
    readonly property alias metin: alan.text
    readonly property list<kisiSatiri> oneriler: bulucu.hazir && alan.text.length > 0
                                    ? bulucu.oneriler(alan.text, secili) : []
    property int vurgu: 0             // the suggestion Enter picks
    signal seciliDegisti(var yeni)

    function odaklan() {
        alan.forceActiveFocus()
        alan.selectAll()
    }

    // Emptying the field first closes the box, whose buttons go with it.
    function ekle(kisi) {
        alan.text = ""
        seciliDegisti([...secili, kisi])
    }

    spacing: 8

    RowLayout {
        spacing: 6
        Ikon { ad: kok.ikon; renk: kok.renk; boyut: Yazi.headline + 2 }
        Text {
            text: kok.baslik
            font.pixelSize: Yazi.headline
            font.weight: Font.DemiBold
            color: kok.renk
        }
    }
    Flickable {
        visible: kok.secili.length > 0
        clip: true
        contentWidth: cipler.implicitWidth
        implicitHeight: cipler.implicitHeight
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        Layout.fillWidth: true
        Row {
            id: cipler
            spacing: 6
            Repeater {
                model: kok.secili
                Rectangle {
                    id: cipKutusu
                    required property int modelData
                    radius: height / 2
                    color: Qt.rgba(kok.renk.r, kok.renk.g, kok.renk.b, 0.15)
                    implicitWidth: cip.implicitWidth + 20
                    implicitHeight: cip.implicitHeight + 10
                    RowLayout {
                        id: cip
                        anchors.centerIn: parent
                        spacing: 4
                        Text {
                            text: kok.bulucu.kisiAdi(cipKutusu.modelData)
                            font.pixelSize: Yazi.body
                            color: Renk.metin
                        }
                        AbstractButton {
                            objectName: "cikar"
                            OdakHalkasi { yaricap: Olcu.satirYaricap }
                            implicitWidth: implicitContentWidth
                            implicitHeight: implicitContentHeight
                            Accessible.name: "Çıkar"
                            contentItem: Ikon {
                                ad: "xmark.circle.fill"
                                renk: Renk.ikincil
                                boyut: Yazi.body + 1
                            }
                            onClicked: kok.seciliDegisti(kok.secili.filter(k => k !== cipKutusu.modelData))
                        }
                    }
                }
            }
        }
    }
    MetinAlani {
        id: alan
        objectName: "metin"
        placeholderText: "Ad yaz…"
        Layout.fillWidth: true
        Layout.maximumWidth: 420
        onTextChanged: kok.vurgu = 0
        Keys.onDownPressed: kok.vurgu = Math.min(kok.vurgu + 1, kok.oneriler.length - 1)
        Keys.onUpPressed: kok.vurgu = Math.max(kok.vurgu - 1, 0)
        Keys.onReturnPressed: sec()
        Keys.onEnterPressed: sec()
        Keys.onEscapePressed: event => {
            if (text.length > 0) text = ""
            else event.accepted = false
        }
        function sec() {
            const o = kok.oneriler[kok.vurgu]
            if (o) kok.ekle(o.hedef.no)
        }
    }
    Rectangle {
        objectName: "oneriKutusu"
        visible: kok.bulucu.hazir && alan.text.length > 0
        radius: 8
        color: Renk.palet.window
        border.color: Renk.ayirici
        border.width: 1
        implicitHeight: oneriSutunu.implicitHeight
        Layout.fillWidth: true
        Layout.maximumWidth: 420
        ColumnLayout {
            id: oneriSutunu
            width: parent.width
            spacing: 0
            Text {
                objectName: "bulunamadi"
                visible: kok.oneriler.length === 0
                text: "Bulunamadı"
                color: Renk.ikincil
                font.pixelSize: Yazi.body
                padding: 8
            }
            Repeater {
                model: kok.oneriler
                AbstractButton {
                    id: oneri
                    required property kisiSatiri modelData
                    required property int index
                    readonly property bool vurgulu: index === kok.vurgu
                    objectName: "oneri"
                    hoverEnabled: true
                    Layout.fillWidth: true
                    topPadding: 6
                    bottomPadding: 6
                    leftPadding: 10
                    rightPadding: 10
                    implicitHeight: implicitContentHeight + topPadding + bottomPadding
                    Accessible.name: oneri.modelData.ad
                    Accessible.focused: vurgulu
                    focusPolicy: Qt.NoFocus
                    onHoveredChanged: if (hovered) kok.vurgu = oneri.index
                    background: Rectangle {
                        radius: 8
                        color: oneri.vurgulu ? Qt.rgba(kok.renk.r, kok.renk.g, kok.renk.b, 0.18)
                             : oneri.hovered ? Qt.rgba(kok.renk.r, kok.renk.g, kok.renk.b, 0.08)
                                             : "transparent"
                    }
                    contentItem: RowLayout {
                        Text {
                            text: oneri.modelData.ad
                            font.pixelSize: Yazi.body
                            color: Renk.metin
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                        }
                        Text {
                            text: oneri.modelData.grupMetni
                            font.pixelSize: Yazi.caption
                            color: Renk.ikincil
                        }
                    }
                    onClicked: kok.ekle(oneri.modelData.hedef.no)
                }
            }
        }
    }
}
