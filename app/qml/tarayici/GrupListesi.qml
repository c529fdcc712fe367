// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// Groups as clickable entries: name, whether I left, members and messages.
KartZemini {
    id: kok
    property list<grupSatiri> gruplar

    radius: Olcu.listeYaricap
    implicitHeight: sutun.implicitHeight

    ColumnLayout {
        id: sutun
        width: parent.width
        spacing: 2
        Repeater {
            model: kok.gruplar
            ColumnLayout {
                id: giris
                required property grupSatiri modelData
                spacing: 0
                Layout.fillWidth: true
                AbstractButton {
                    id: dugme
                    objectName: "grup"
                    OdakHalkasi { yaricap: Olcu.satirYaricap }
                    hoverEnabled: true
                    Layout.fillWidth: true
                    topPadding: 7
                    bottomPadding: 7
                    leftPadding: 10
                    rightPadding: 10
                    implicitHeight: implicitContentHeight + topPadding + bottomPadding
                    Accessible.name: giris.modelData.ad
                    background: Rectangle {
                        radius: Olcu.listeYaricap
                        color: dugme.hovered ? Renk.uzerinde : "transparent"
                    }
                    contentItem: RowLayout {
                        spacing: 8
                        Ikon {
                            ad: "person.3.fill"
                            renk: Renk.mor
                            boyut: Yazi.body + 2
                            Layout.preferredWidth: 26
                        }
                        Text {
                            text: giris.modelData.ad
                            font.pixelSize: Yazi.body
                            color: Renk.metin
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                            Layout.maximumWidth: Math.ceil(implicitWidth) + 1
                        }
                        Text {
                            visible: giris.modelData.ayrildim
                            text: "ayrıldın"
                            font.pixelSize: Yazi.caption
                            color: Renk.ikincil
                        }
                        Item { Layout.fillWidth: true }
                        Text {
                            text: giris.modelData.etiket
                            font.pixelSize: Yazi.callout
                            color: Renk.ikincil
                        }
                    }
                    onClicked: Ortam.uygulama.secim = giris.modelData.hedef
                }
                Rectangle {
                    color: Renk.ayirici
                    opacity: 0.4
                    implicitHeight: 1
                    Layout.fillWidth: true
                }
            }
        }
    }
}
