import QtQuick
import QtQuick.Layouts
import Orlivo

// A rounded card holding a column of content, inset 16.
KartZemini {
    id: kok
    default property alias icerik: sutun.data
    property alias aralik: sutun.spacing
    radius: 14
    implicitHeight: sutun.implicitHeight + 32
    implicitWidth: sutun.implicitWidth + 32
    ColumnLayout {
        id: sutun
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        spacing: 12
    }
}
