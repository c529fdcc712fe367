import QtQuick
import QtCharts
import Orlivo

// Messages per year, received and sent stacked in one column per year.
ChartView {
    id: kok
    property var yillar: []   // {yil, benden, gelen}, ascending
    readonly property real enBuyuk: Math.max(1, ...yillar.map(y => y.benden + y.gelen))

    antialiasing: true
    backgroundColor: "transparent"
    legend.visible: true
    legend.alignment: Qt.AlignBottom
    legend.labelColor: Renk.ikincil
    margins { left: 0; right: 0; top: 0; bottom: 0 }
    // Round tick values instead of the largest column's own count.
    onEnBuyukChanged: mesajEkseni.applyNiceNumbers()
    Component.onCompleted: mesajEkseni.applyNiceNumbers()

    StackedBarSeries {
        axisX: BarCategoryAxis {
            titleText: "Yıl"
            categories: kok.yillar.map(y => String(y.yil))
            labelsColor: Renk.ikincil
            gridVisible: false
        }
        axisY: ValueAxis {
            id: mesajEkseni
            titleText: "Mesaj"
            min: 0
            max: kok.enBuyuk
            labelFormat: "%d"
            labelsColor: Renk.ikincil
            tickCount: 5
        }
        BarSet { label: "Gelen"; color: Renk.camgobegi; borderColor: "transparent"; values: kok.yillar.map(y => y.gelen) }
        BarSet { label: "Senin yazdığın"; color: Renk.yesil; borderColor: "transparent"; values: kok.yillar.map(y => y.benden) }
    }
}
