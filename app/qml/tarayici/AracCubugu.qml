import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// The toolbar over the pages: the recomputation spinner and the period control.
Rectangle {
    id: kok
    required property Uygulama uygulama
    color: Renk.palet.window
    implicitHeight: 44

    RowLayout {
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        BusyIndicator {
            objectName: "hesaplaniyor"
            visible: kok.uygulama.hesaplaniyor
            running: visible
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
        }
        Text {
            text: "Dönem"
            font.pixelSize: Yazi.body
            color: Renk.ikincil
        }
        BolumluSecim {
            objectName: "donem"
            secenekler: kok.uygulama.donemler
            secili: kok.uygulama.donemler.indexOf(kok.uygulama.donem)
            onSecildi: no => kok.uygulama.donem = kok.uygulama.donemler[no]
            HoverHandler { id: uzerinde }
            ToolTip.visible: uzerinde.hovered
            ToolTip.delay: 600
            ToolTip.text: "Sıralamalar bu döneme göre hesaplanır"
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Renk.ayirici
    }
}
