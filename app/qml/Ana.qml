import QtQuick
import Orlivo

// The one window: the year recap, or the statistics browser with --tum.
Window {
    id: pencere
    readonly property Uygulama uygulama: Ortam.uygulama
    readonly property bool tum: uygulama.tumIstatistikler
    readonly property int enAzGenislik: tum ? 980 : 520
    // The recap scales its page, so it fits a 768-pixel laptop screen.
    readonly property int enAzYukseklik: tum ? 680 : 660

    title: "Orlivo"
    width: Math.max(760, enAzGenislik)
    height: Math.max(900, enAzYukseklik)
    minimumWidth: enAzGenislik
    minimumHeight: enAzYukseklik
    // The recap paints its own background to the edges; so does the browser.
    color: tum ? Renk.palet.window : Qt.rgba(0.06, 0.05, 0.10, 1)
    visible: true

    Loader {
        id: icerik
        objectName: "icerik"
        anchors.fill: parent
        sourceComponent: pencere.tum ? tarayici : recap
        // The first load starts once the content is there to show it.
        onLoaded: pencere.uygulama.yukle()
    }
    Component {
        id: recap
        RecapKok {}
    }
    Component {
        id: tarayici
        AnaGorunum {}
    }
}
