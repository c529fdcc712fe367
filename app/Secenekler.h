// orlivo's command line: --tum, --ornek, --klasor DIR, --rehber FILE.vcf, --yil YYYY,
// --kart FILE.png, --oran 4:5|9:16|1:1, --video FILE.mp4, --dil CODE and --help. Options it does not know are
// ignored, so that Qt's own (such as -platform) pass through.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct Secenekler {
    bool yardim = false, tum = false, ornek = false;
    QString klasor;  // empty when not given
    QString rehber;  // an address-book export (.vcf); empty when not given
    bool yilVerildi = false;
    std::optional<int> yil;  // the year given, when it is a valid one
    bool kartVerildi = false;
    QString kart;
    bool oranVerildi = false;
    QString oran;
    bool videoVerildi = false;
    QString video;
    bool dilVerildi = false;
    QString dil;  // the recap's language code; the system's languages decide when empty

    // From the arguments, with or without the program's name in front.
    static Secenekler oku(const QStringList& argumanlar);
    static const char* const yardimMetni;
};
