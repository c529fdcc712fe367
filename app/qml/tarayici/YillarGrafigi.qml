// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtCharts
import Orlivo

// Messages per year, received and sent stacked in one column per year. The
// axis counts with Turkish grouping; a year under the pointer shows its exact
// counts.
ChartView {
    id: kok
    required property Tarayici tarayici
    readonly property list<yilDegeri> yillar: tarayici.yillar
    property int uzerindeki: -1   // index of the year under the pointer
    readonly property real enBuyuk: Math.max(1, ...Array.from(yillar, y => y.benden + y.gelen))
    readonly property bool seciliVar: uzerindeki >= 0 && uzerindeki < yillar.length
    readonly property yilDegeri secili: seciliVar ? yillar[uzerindeki] : bosYil
    property yilDegeri bosYil   // stands in while no year is under the pointer
    readonly property real sutunPayi: 0.5   // of each year's width

    antialiasing: true
    backgroundColor: "transparent"
    legend.visible: true
    legend.alignment: Qt.AlignBottom
    legend.labelColor: Renk.ikincilOpak
    localizeNumbers: true
    // Each "qmllint disable" here: Debian's Qt Charts type description lacks
    // ValueAxis and some property types, which the charts module does have.
    locale: Qt.locale("tr_TR")  // qmllint disable type
    margins { left: 0; right: 0; top: 0; bottom: 0 }
    // Round tick values instead of the largest column's own count; a chart not
    // laid out yet has no ticks to round.
    function yuvarla() { if (width > 0 && height > 0) mesajEkseni.applyNiceNumbers() }  // qmllint disable type
    onEnBuyukChanged: yuvarla()
    onHeightChanged: yuvarla()
    Component.onCompleted: yuvarla()

    StackedBarSeries {
        id: seri
        barWidth: kok.sutunPayi
        axisX: BarCategoryAxis {
            titleText: "Yıl"
            titleBrush: Renk.ikincilOpak  // qmllint disable type
            categories: Array.from(kok.yillar, y => String(y.yil))
            labelsColor: Renk.ikincilOpak
            color: Renk.ayirici
            gridVisible: false
        }
        // qmllint disable import type property
        axisY: ValueAxis {
            id: mesajEkseni
            titleText: "Mesaj"
            titleBrush: Renk.ikincilOpak
            color: Renk.ayirici
            gridLineColor: Renk.ayirici
            min: 0
            max: kok.enBuyuk
            labelFormat: "%.0f"
            labelsColor: Renk.ikincilOpak
            tickCount: 5
        }
        // qmllint enable import type property
        BarSet { label: "Gelen"; color: Renk.camgobegi; borderColor: "transparent"; values: Array.from(kok.yillar, y => y.gelen) }
        BarSet { label: "Senin yazdığın"; color: Renk.yesil; borderColor: "transparent"; values: Array.from(kok.yillar, y => y.benden) }
        onHovered: (durum, no) => {
            if (durum) kok.uzerindeki = no
            else if (kok.uzerindeki === no) kok.uzerindeki = -1
        }
    }

    // The exact counts of the year under the pointer, over its column; beside
    // it when a tall column leaves no room above, so the column stays in sight.
    Rectangle {
        id: deger
        objectName: "yilDegeri"
        readonly property point tepe: kok.seciliVar
            ? kok.mapToPosition(Qt.point(kok.uzerindeki, kok.secili.benden + kok.secili.gelen), seri)
            : Qt.point(0, 0)
        readonly property bool ustte: tepe.y - height - 8 >= 0
        readonly property real yariGenislik: kok.plotArea.width / Math.max(1, kok.yillar.length) * kok.sutunPayi / 2
        readonly property real sagda: tepe.x + yariGenislik + 8
        visible: kok.seciliVar
        x: ustte ? Math.max(0, Math.min(kok.width - width, tepe.x - width / 2))
           : sagda + width <= kok.width ? sagda : Math.max(0, tepe.x - yariGenislik - 8 - width)
        y: ustte ? tepe.y - height - 8 : Math.max(0, tepe.y)
        width: yazi.implicitWidth + 18
        height: yazi.implicitHeight + 10
        radius: Olcu.dugmeYaricap
        color: Renk.ipucuZemini
        border.color: Renk.ayirici
        Text {
            id: yazi
            anchors.centerIn: parent
            text: kok.seciliVar
                  ? kok.secili.yil + "\nGelen: " + kok.tarayici.sayi(kok.secili.gelen)
                    + "\nSenin yazdığın: " + kok.tarayici.sayi(kok.secili.benden)
                    + "\nToplam: " + kok.tarayici.sayi(kok.secili.gelen + kok.secili.benden)
                  : ""
            font.pixelSize: Yazi.callout
            color: Renk.metin
        }
    }
}
