import QtQuick

// A number that counts up from 0 to `hedef` once it is shown.
RecapMetni {
    id: sayac
    property real hedef: 0
    property real deger: 0
    // Turns a number into its text in the chosen language.
    property var bicim: function (n) { return String(n) }

    metin: bicim(Math.round(deger))

    SequentialAnimation on deger {
        running: true
        PauseAnimation { duration: 250 }
        NumberAnimation { to: sayac.hedef; duration: 1200; easing.type: Easing.OutCubic }
    }
}
