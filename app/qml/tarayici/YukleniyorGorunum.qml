// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// While loading: a spinner and the current step.
Item {
    id: kok
    property string adim
    ColumnLayout {
        anchors.centerIn: parent
        spacing: 14
        BusyIndicator {
            running: true
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
        }
        Text {
            objectName: "adim"
            text: kok.adim + "…"
            font.pixelSize: Yazi.headline
            font.weight: Font.DemiBold
            color: Renk.metin
            Layout.alignment: Qt.AlignHCenter
        }
        Text {
            text: Ortam.uygulama && !Ortam.uygulama.mac ? "Her şey bu bilgisayarda hesaplanıyor; birkaç saniye sürebilir."
                                                        : "Her şey bu Mac'te hesaplanıyor; birkaç saniye sürebilir."
            font.pixelSize: Yazi.body
            color: Renk.ikincil
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
