// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// The toolbar over the pages: the recomputation spinner and the period control.
// On pages whose results do not depend on the period the control is off, and
// its tooltip says why.
Rectangle {
    id: kok
    property bool donemeBagli: true
    color: Renk.palet.window
    implicitHeight: 44

    RowLayout {
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        BusyIndicator {
            objectName: "hesaplaniyor"
            visible: Ortam.uygulama.hesaplaniyor
            running: visible
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
        }
        // The hover area stays live while the control is off.
        Item {
            implicitWidth: donemSatiri.implicitWidth
            implicitHeight: donemSatiri.implicitHeight
            HoverHandler { id: uzerinde }
            Ipucu {
                objectName: "donemIpucu"
                gosterilsin: uzerinde.hovered
                text: kok.donemeBagli ? "Sıralamalar bu döneme göre hesaplanır"
                                      : "Bu sayfa dönemden bağımsız: üyelikler bugünkü, mesajlar tüm zamanların."
            }
            RowLayout {
                id: donemSatiri
                anchors.fill: parent
                spacing: 8
                Text {
                    text: "Dönem"
                    font.pixelSize: Yazi.body
                    color: kok.donemeBagli ? Renk.ikincil : Renk.ucuncul
                }
                BolumluSecim {
                    objectName: "donem"
                    enabled: kok.donemeBagli
                    secenekler: Ortam.uygulama.donemler
                    secili: Ortam.uygulama.donem
                    onSecildi: no => Ortam.uygulama.donem = no
                }
            }
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Renk.ayirici
    }
}
