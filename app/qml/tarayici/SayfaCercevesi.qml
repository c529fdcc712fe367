import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// The frame of the people and groups pages: header, a row of summary boxes and
// a grid of ranked-list cards. Blank until an analysis exists.
ScrollView {
    id: kok
    required property Uygulama uygulama
    required property Tarayici tarayici
    property string baslik
    property string alt
    property var kutular: []   // {baslik, deger, ikon, renk}
    property var kartlar: []   // {baslik, aciklama, ikon, renk, liste, cubuk}

    function sayiMetni(liste) {
        const l = tarayici.listeler[liste]
        return l ? l.sayiMetni : ""
    }

    contentWidth: availableWidth
    ScrollBar.vertical.policy: ScrollBar.AlwaysOn

    ColumnLayout {
        visible: kok.tarayici.hazir
        width: kok.availableWidth - 48
        x: 24
        y: 24
        spacing: 20

        SayfaBasligi {
            baslik: kok.baslik
            alt: kok.alt
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 16
            Layout.fillWidth: true
            Repeater {
                model: kok.kutular
                OzetKutusu {
                    required property var modelData
                    baslik: modelData.baslik
                    deger: modelData.deger
                    ikon: modelData.ikon
                    renk: modelData.renk
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                }
            }
        }
        KartIzgarasi {
            id: izgara
            Layout.fillWidth: true
            Repeater {
                model: kok.kartlar
                SiraKarti {
                    required property var modelData
                    width: izgara.hucreGenisligi
                    uygulama: kok.uygulama
                    baslik: modelData.baslik
                    aciklama: modelData.aciklama
                    ikon: modelData.ikon
                    renk: modelData.renk
                    liste: kok.tarayici.listeler[modelData.liste] ?? null
                    cubuk: modelData.cubuk
                }
            }
        }
        Item { implicitHeight: 4 }  // bottom inset
    }
}
