// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlivo

// Said above a page's figures when the chosen period holds no message at all.
KartZemini {
    id: kok
    required property Tarayici tarayici
    objectName: "donemBos"
    visible: tarayici.ozet.bos
    radius: Olcu.kutuYaricap
    implicitHeight: satir.implicitHeight + 24
    RowLayout {
        id: satir
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
        spacing: 10
        Ikon { ad: "tray"; renk: Renk.ikincil; boyut: Yazi.title3 + 2 }
        Text {
            text: "Bu dönemde hiç mesaj yok. Sıralamalar ve sayılar boş kalır; yukarıdan daha uzun bir dönem seç."
            font.pixelSize: Yazi.body
            color: Renk.ikincil
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}
