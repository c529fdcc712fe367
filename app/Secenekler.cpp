#include "Secenekler.h"

#include <QCommandLineParser>

const char* const Secenekler::yardimMetni =
    "Kullanım: orlivo [seçenekler]\n"
    "  --tum           yıl özeti yerine istatistik tarayıcısını aç\n"
    "  --ornek         WhatsApp verisi yerine örnek veriyi oku\n"
    "  --klasor DIZIN  başka bir WhatsApp veri klasörünü, iPhone yedeğini, yedek\n"
    "                  klasörünü ya da dışa aktarılan sohbetleri (.txt, .zip ya da\n"
    "                  onları tutan klasör) oku\n"
    "  --rehber DOSYA  Android kişilerinin adları için dışa aktarılmış rehber (.vcf)\n"
    "  --yil YYYY      yıl özetinin yılı\n"
    "  --kart DOSYA    özet kartını PNG olarak kaydet ve çık\n"
    "  --oran 4:5|9:16|1:1\n"
    "                  --kart için kartın biçimi (1080x1350, 1080x1920 ya da 1080x1080)\n"
    "  --video DOSYA   yıl özetinin hikâyesini 9:16 MP4 video (H.264) olarak kaydet\n"
    "                  ve çık\n"
    "  --dil KOD       yıl özetinin dili (ör. tr, en, ar); yoksa sistemin dili\n"
    "  --help          bu yardımı göster\n";

Secenekler Secenekler::oku(const QStringList& argumanlar) {
    QCommandLineParser ayristirici;
    const QCommandLineOption yardim(QStringLiteral("help")), tum(QStringLiteral("tum")),
        ornek(QStringLiteral("ornek")), klasor(QStringLiteral("klasor"), {}, QStringLiteral("DIZIN")),
        rehber(QStringLiteral("rehber"), {}, QStringLiteral("DOSYA")),
        yil(QStringLiteral("yil"), {}, QStringLiteral("YYYY")), kart(QStringLiteral("kart"), {}, QStringLiteral("DOSYA")),
        oran(QStringLiteral("oran"), {}, QStringLiteral("4:5|9:16|1:1")),
        video(QStringLiteral("video"), {}, QStringLiteral("DOSYA")), dil(QStringLiteral("dil"), {}, QStringLiteral("KOD"));
    ayristirici.addOptions({yardim, tum, ornek, klasor, rehber, yil, kart, oran, video, dil});
    // The first argument is taken for the program's name: a leading option
    // must not be lost, so a name goes in front; a real one becomes an ignored
    // positional argument.
    ayristirici.parse(QStringList{QStringLiteral("orlivo")} + argumanlar);

    // An option whose value is missing counts as given, with an empty value.
    const auto verildi = [&](const QCommandLineOption& o) {
        return ayristirici.isSet(o) || argumanlar.contains(QStringLiteral("--") + o.names().first());
    };
    Secenekler s;
    s.yardim = ayristirici.isSet(yardim);
    s.tum = ayristirici.isSet(tum);
    s.ornek = ayristirici.isSet(ornek);
    s.klasor = ayristirici.value(klasor);
    s.rehber = ayristirici.value(rehber);
    s.yilVerildi = verildi(yil);
    bool tamam = false;
    const int y = ayristirici.value(yil).toInt(&tamam);
    if (tamam && y >= 1970 && y <= 9999) s.yil = y;
    s.kartVerildi = verildi(kart);
    s.kart = ayristirici.value(kart);
    s.oranVerildi = verildi(oran);
    s.oran = ayristirici.value(oran);
    s.videoVerildi = verildi(video);
    s.video = ayristirici.value(video);
    s.dilVerildi = verildi(dil);
    s.dil = ayristirici.value(dil);
    return s;
}
