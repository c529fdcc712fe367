// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlivo

// A summary box: a big value over its caption, with an icon. The content sits
// at the top, so values of boxes in one row stay on one line.
KartZemini {
    id: kok
    property string baslik
    property string deger
    property string ikon
    property color renk: Renk.mavi

    radius: Olcu.kartYaricap
    implicitHeight: satir.implicitHeight + 28
    implicitWidth: satir.implicitWidth + 28

    RowLayout {
        id: satir
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14 }
        spacing: 12
        Ikon {
            ad: kok.ikon
            renk: kok.renk
            boyut: Yazi.title2 + 4
            Layout.preferredWidth: 34
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 4
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Text {
                objectName: "deger"
                text: kok.deger
                font.pixelSize: Yazi.title2
                font.weight: Font.DemiBold
                color: Renk.metin
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Text {
                text: kok.baslik
                font.pixelSize: Yazi.caption
                color: Renk.ikincil
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }
}
