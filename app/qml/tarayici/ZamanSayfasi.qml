// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// Time: busiest hour and day, the weekday-by-hour heat map (or its table) and
// messages per year.
KaydirmaliSayfa {
    id: kok
    required property Tarayici tarayici
    property bool yalnizBen: false
    property bool tablo: false   // the heat map's counts as a table
    readonly property isiHaritasi ozet: yalnizBen ? tarayici.zaman.ben : tarayici.zaman.tum

    // Ctrl+F: no list of names here to filter; the page says where they are.
    function filtreyeOdaklan() { filtreYok.show(filtreYok.text, 4000) }

    icerikGorunur: tarayici.hazir

    SayfaBasligi {
        baslik: "Zaman"
        alt: Ortam.uygulama.donemBasligi + " · ne zaman yazışıyorsun"
        Layout.fillWidth: true
        Ipucu {
            id: filtreYok
            objectName: "filtreYok"
            text: "Bu sayfada filtre yok: kişileri ve grupları Kişiler ile Gruplar sayfalarındaki listelerde ara."
            delay: 0
            x: 0
            y: parent.height + 6
        }
    }
    OzetSirasi {
        kutular: [
            { baslik: "En yoğun saat", deger: kok.ozet.enYogunSaat,
              ikon: "clock.fill", renk: Renk.mavi },
            { baslik: "En yoğun gün", deger: kok.ozet.enYogunGun,
              ikon: "calendar", renk: Renk.mor },
            { baslik: "Gece 00–06 arası", deger: kok.ozet.gece,
              ikon: "moon.stars.fill", renk: Renk.lacivert }
        ]
        Layout.fillWidth: true
    }
    DonemBos {
        tarayici: kok.tarayici
        Layout.fillWidth: true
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
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            BolumluSecim {
                objectName: "yalnizBen"
                secenekler: ["Bütün mesajlar", "Yalnız benim yazdıklarım"]
                secili: kok.yalnizBen ? 1 : 0
                onSecildi: no => kok.yalnizBen = no === 1
            }
        }
        RowLayout {
            Layout.fillWidth: true
            IsiOlcegi {
                visible: !kok.tablo
                tarayici: kok.tarayici
                enBuyuk: kok.ozet.enBuyuk
            }
            Item { Layout.fillWidth: true }
            BolumluSecim {
                objectName: "haritaTablo"
                secenekler: ["Harita", "Tablo"]
                secili: kok.tablo ? 1 : 0
                onSecildi: no => kok.tablo = no === 1
            }
        }
        IsiHaritasi {
            objectName: "isiHaritasi"
            visible: !kok.tablo
            harita: kok.ozet
            tarayici: kok.tarayici
            Layout.fillWidth: true
        }
        Yukleyici {
            objectName: "isiTablosu"
            bilesen: kok.tablo ? tabloBileseni : null
            visible: item !== null
            Layout.fillWidth: true
            Component {
                id: tabloBileseni
                IsiTablosu {
                    tarayici: kok.tarayici
                    harita: kok.ozet
                }
            }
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
        BosDurum {
            visible: kok.tarayici.yillar.length === 0
            ikon: "calendar"
            baslik: "Bu dönemde mesaj yok"
            aciklama: "Yıllara bölünecek mesaj olunca sütunlar burada görünür."
            Layout.fillWidth: true
            Layout.topMargin: 12
            Layout.bottomMargin: 12
        }
        YillarGrafigi {
            objectName: "yillarGrafigi"
            visible: kok.tarayici.yillar.length > 0
            tarayici: kok.tarayici
            Layout.fillWidth: true
            // Taller with the window: a third of the page, at least 220 points.
            Layout.preferredHeight: Math.max(220, kok.height / 3)
        }
    }
}
