pragma ComponentBehavior: Bound
import QtQuick

// A number that counts up from 0 to `hedef` as its page appears
// (`ilerleme` 0..1), ending on its own text.
RecapMetni {
    id: sayac
    property real hedef: 0
    property real ilerleme: 1
    property string son            // the final text; the count's own when empty
    // Turns a number into its text in the chosen language.
    property var bicim: function (n) { return String(n) }   // a function: QML has no type for one
    readonly property real deger: hedef * ilerleme

    metin: ilerleme >= 1 && son !== "" ? son : bicim(Math.round(deger))
}
