import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtCharts
import Orlivo

// Time: busiest hour and day, the weekday-by-hour heat map and messages per year.
ScrollView {
    id: kok
    required property Uygulama uygulama
    required property Tarayici tarayici
    property bool yalnizBen: false
    readonly property var ozet: (yalnizBen ? tarayici.zaman.ben : tarayici.zaman.tum) ?? ({})

    contentWidth: availableWidth
    ScrollBar.vertical.policy: ScrollBar.AlwaysOn

    ColumnLayout {
        visible: kok.tarayici.hazir
        width: kok.availableWidth - 48
        x: 24
        y: 24
        spacing: 20

        SayfaBasligi {
            baslik: "Zaman"
            alt: kok.uygulama.donem + " · ne zaman yazışıyorsun"
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 16
            Layout.fillWidth: true
            Repeater {
                model: [
                    { baslik: "En yoğun saat", deger: kok.ozet.enYogunSaat ?? "",
                      ikon: "clock.fill", renk: Renk.mavi },
                    { baslik: "En yoğun gün", deger: kok.ozet.enYogunGun ?? "",
                      ikon: "calendar", renk: Renk.mor },
                    { baslik: "Gece 00–06 arası", deger: kok.ozet.gece ?? "",
                      ikon: "moon.stars.fill", renk: Renk.lacivert }
                ]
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
        IcerikKarti {
            Layout.fillWidth: true
            RowLayout {
                Layout.fillWidth: true
                Text {
                    text: "Haftanın günleri ve saatler"
                    font.pixelSize: Yazi.headline
                    font.weight: Font.DemiBold
                    color: Renk.metin
                    Layout.fillWidth: true
                }
                BolumluSecim {
                    objectName: "yalnizBen"
                    secenekler: ["Bütün mesajlar", "Yalnız benim yazdıklarım"]
                    secili: kok.yalnizBen ? 1 : 0
                    onSecildi: no => kok.yalnizBen = no === 1
                    Layout.preferredWidth: 330
                }
            }
            IsiHaritasi {
                harita: kok.ozet.harita ?? []
                enBuyuk: kok.ozet.enBuyuk ?? 1
                tarayici: kok.tarayici
                Layout.fillWidth: true
            }
        }
        IcerikKarti {
            Layout.fillWidth: true
            Text {
                text: "Yıllara göre mesaj"
                font.pixelSize: Yazi.headline
                font.weight: Font.DemiBold
                color: Renk.metin
            }
            YillarGrafigi {
                yillar: kok.tarayici.yillar
                Layout.fillWidth: true
                Layout.preferredHeight: 220
            }
        }
        Item { implicitHeight: 4 }
    }
}
