// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Uygulama.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "core/Bicim.h"
#include "app/DosyaSecimi.h"
#include "metin/HataMetni.h"
#include "core/Hazirlik.h"
#include "app/Masaustu.h"
#include "core/Okuyucu.h"
#include "core/Platform.h"
#include "app/Secenekler.h"
#include "core/Takvim.h"

using namespace orlivo;

namespace {

// The sample folder beside the installed program, else the source tree's.
QString ornekKlasoru() {
    return QString::fromStdString(whatsAppOkuyucu::ornekKlasoru(QCoreApplication::applicationFilePath().toStdString()));
}

// The names hataTuru() hands to the views, so a changed string has to change there too. The switch
// has no default, which lets the compiler warn about a kind without a case; the last return
// answers for a value outside the enum.
const char* turAdi(OkumaHatasi::Tur t) {
    switch (t) {
        case OkumaHatasi::Tur::erisimYok: return "erisimYok";
        case OkumaHatasi::Tur::okunamadi: return "okunamadi";
        case OkumaHatasi::Tur::bulunamadi: return "bulunamadi";
        case OkumaHatasi::Tur::mesgul: return "mesgul";
        case OkumaHatasi::Tur::sifreliYedek: return "sifreliYedek";
        case OkumaHatasi::Tur::eskiYedek: return "eskiYedek";
        case OkumaHatasi::Tur::yedekteYok: return "yedekteYok";
        case OkumaHatasi::Tur::kaynakYetersiz: return "kaynakYetersiz";
        case OkumaHatasi::Tur::bosDepo: return "bosDepo";
        case OkumaHatasi::Tur::bilinmeyenDuzen: return "bilinmeyenDuzen";
        case OkumaHatasi::Tur::anahtarGerekli: return "anahtarGerekli";
        case OkumaHatasi::Tur::yanlisAnahtar: return "yanlisAnahtar";
        case OkumaHatasi::Tur::bozukYedek: return "bozukYedek";
        case OkumaHatasi::Tur::kimSensin: return "kimSensin";
    }
    return "okunamadi";
}

}  // namespace

// Everything one successful load publishes at once.
struct Uygulama::Yukleme {
    // Shared and const: a calculation on the pool can go on reading the old data after yayinla()
    // has put new data in its place.
    std::shared_ptr<const Veri> veri;
    std::shared_ptr<const Analiz> analiz;
    std::shared_ptr<const Arama> arama;
    std::optional<int> ilkYil;
    std::vector<int> yillar;
    std::shared_ptr<const YilOzeti> yilOzeti;
    double simdi = 0;
    int atlananYil = 0;
    int64_t atlananYilMesaj = 0;
    // The notes on the skipped backups, already in the reader's language and joined by spaces;
    // empty when none was skipped.
    QString atlananYedekler;
};

// Only sets the starting state; nothing is read until yukle(). simdi_ is initialised from acilis_,
// so acilis_ has to be declared before it in the class. Both are in seconds, hence the division of
// the milliseconds by 1000.
Uygulama::Uygulama(const Secenekler& secenekler, std::optional<double> simdi, QObject* parent)
    : QObject(parent),
      verilenSimdi_(simdi),
      acilis_(QDateTime::currentMSecsSinceEpoch() / 1000.0),
      simdi_(simdi.value_or(acilis_)) {
    ornek_ = secenekler.ornek;
    tumIstatistikler_ = secenekler.tum;
    klasor_ = secenekler.klasor.value_or(QString());
    yilSecildi_ = secenekler.yil().has_value();
    rehber_ = secenekler.rehber.value_or(QString());
    // Without a valid year in the options this is a first suggestion from the present moment;
    // yayinla() replaces it with the year the summary was made for.
    yil_ = secenekler.yil().value_or(YilOzeti::ozetYili(simdi_, Takvim::gregoryen()));
    // Must be worked out before the default folder is filled in below, otherwise the default would
    // count as chosen and karsilama() would never be true.
    klasorSecildi_ = ornek_ || !klasor_.isEmpty();
    // A folder given in the options wins over the sample folder, even when ornek_ is set.
    if (klasor_.isEmpty())
        klasor_ = ornek_ ? ornekKlasoru() : QString::fromStdString(whatsAppOkuyucu::varsayilanKlasor());
}

// Tasks on the pool hold a bare `this` and post their results to it, so they have to end before
// the members go away.
Uygulama::~Uygulama() { havuz_.waitForDone(); }

void Uygulama::yukle() { oku({}); }

void Uygulama::anahtarla(const QString& anahtar) { oku(anahtar.toStdString()); }

void Uygulama::anahtarDosyasiyla(const QUrl& dosya) {
    // A key file is 158 bytes, a text file with the digits not much more.
    constexpr qint64 enFazla = 64 * 1024;
    QFile f(dosyaSecimi::yerelYol(dosya));
    // The size is checked before reading, so a huge file picked by mistake is never loaded into
    // memory: 65536 bytes still pass, 65537 do not. Either failure is told as a wrong key, which
    // keeps anahtarSorulur() true and lets the user pick again.
    if (!f.open(QIODevice::ReadOnly) || f.size() > enFazla) {
        hataVer(OkumaHatasi::yanlisAnahtar());
        return;
    }
    oku(f.readAll().toStdString());
}

// The one path of every load. It switches to Yukleniyor at once and reads on the pool; the task
// then ends in exactly one queued call, yayinla() or hataVer(), so the state changes on this
// object's own thread.
void Uygulama::oku(std::string anahtar) {
    durum_ = Durum::Yukleniyor;
    yukleniyorMetni_ = QStringLiteral("WhatsApp verisi aranıyor");
    emit durumDegisti();

    // The task gets copies of the fields, because the originals may change on the object's thread
    // while it reads. The year goes along only if it was chosen; an empty one asks for a
    // suggestion.
    havuz_.start([this, klasor = klasor_.toStdString(), rehber = rehber_.toStdString(), verilen = verilenSimdi_,
                  acilis = acilis_, secilenYil = yilSecildi_ ? std::optional(yil_) : std::nullopt, ben = ben_,
                  turkce = tumIstatistikler_, anahtar = std::move(anahtar)] {
        try {
            auto ilerleme = [this](const std::string& metin) {
                // Called by name, so ilerlemeGoster has to stay a slot or an invokable method with
                // a single QString parameter.
                QMetaObject::invokeMethod(this, "ilerlemeGoster", Qt::QueuedConnection,
                                          Q_ARG(QString, QString::fromStdString(metin)));
            };
            // A backup is read as on the day it was made, its recap year too;
            // a year not chosen is that moment's suggestion.
            const Kaynak kaynak = whatsAppOkuyucu::kaynakBul(klasor);
            const double simdi = kaynakSimdisi(kaynak, verilen, acilis);
            const int yil = secilenYil.value_or(YilOzeti::ozetYili(simdi, Takvim::gregoryen()));
            const Hazirlik h =
                hazirla(kaynak, {.yil = yil, .anahtar = anahtar, .ben = ben, .rehber = rehber, .yilOneri = !secilenYil},
                        simdi, ilerleme);
            // The browser speaks Turkish; the recap the user's language.
            QStringList atlananlar;
            for (const Kaynak::Atlanan& a : h.kaynak.atlananlar)
                atlananlar << QString::fromStdString(turkce ? atlananMetniTurkce(a) : atlananMetni(a));
            const Yukleme y{h.veri,     h.analiz, h.arama,      h.ilkYil,          h.yillar,
                            h.yilOzeti, h.simdi,  h.atlananYil, h.atlananYilMesaj, atlananlar.join(' ')};
            QMetaObject::invokeMethod(
                this, [this, y] { yayinla(y); }, Qt::QueuedConnection);
        } catch (const OkumaHatasi& h) {
            QMetaObject::invokeMethod(
                this, [this, h] { hataVer(h); }, Qt::QueuedConnection);
        } catch (...) {
            // Any other exception becomes a general read error with code 0; if it left the task,
            // the load would have no end and the state would stay Yukleniyor.
            QMetaObject::invokeMethod(
                this, [this] { hataVer(OkumaHatasi::okunamadi(0)); }, Qt::QueuedConnection);
        }
    });
}

void Uygulama::klasorSec(const QUrl& klasor) {
    const QString yol = dosyaSecimi::yerelYol(klasor);
    // No usable path came out of the URL: the current folder and its results stay as they are.
    if (yol.isEmpty()) return;
    klasor_ = yol;
    ornek_ = false;
    // The name was picked among the people of the previous source and means nothing in the new
    // one.
    ben_.reset();
    klasorSecildi_ = true;
    emit klasorDegisti();
    yukle();
}

void Uygulama::ornegiAc() {
    klasor_ = ornekKlasoru();
    ornek_ = true;
    ben_.reset();
    klasorSecildi_ = true;
    emit klasorDegisti();
    yukle();
}

// Answers the question behind adaylar(): the same folder is read again, now with the user's own
// name. The name holds for later reads too, until another source is opened.
void Uygulama::beniSec(const QString& ad) {
    ben_ = ad.toStdString();
    yukle();
}

void Uygulama::ilerlemeGoster(const QString& metin) {
    // A progress text can still be in the queue when a load has ended; it must not touch a state
    // that is already Hazir or Hata.
    if (durum_ != Durum::Yukleniyor) return;
    yukleniyorMetni_ = metin;
    emit durumDegisti();
}

// The error is stored before the signal, since listeners read it through the getters at once.
// Results of an earlier load are kept.
void Uygulama::hataVer(const OkumaHatasi& h) {
    hata_ = h;
    durum_ = Durum::Hata;
    emit durumDegisti();
}

// Replaces all results before the first signal goes out, so that a listener never sees new data
// beside an old analysis.
void Uygulama::yayinla(const Yukleme& y) {
    veri_ = y.veri;
    analiz_ = y.analiz;
    arama_ = y.arama;
    ilkYil_ = y.ilkYil;
    yillar_ = y.yillar;
    yilOzeti_ = y.yilOzeti;
    simdi_ = y.simdi;
    atlananYedekler_ = y.atlananYedekler;
    // The fresh analysis covers all time: a recomputation still running on
    // the previous dataset is dropped and no longer counts as running.
    if (hesaplaniyor_) {
        hesaplaniyor_ = false;
        emit hesaplaniyorDegisti();
    }
    emit sonuclarDegisti();
    emit analizDegisti();
    // Does nothing if the period is Tum already; otherwise it announces the change and starts a
    // calculation on the new data.
    setDonem(DonemSecimi::Tum);
    // The year the summary opened on, unless one was chosen while loading.
    if (!yilSecildi_ &&
        (yilOzeti_->yil != yil_ || atlananYil_ != y.atlananYil || atlananYilMesaj_ != y.atlananYilMesaj)) {
        yil_ = yilOzeti_->yil;
        atlananYil_ = y.atlananYil;
        atlananYilMesaj_ = y.atlananYilMesaj;
        emit yilDegisti();
    }
    // Comes after the results, because whoever waits for Hazir, such as yilOzetiniYukle(), reads
    // the summary straight away.
    durum_ = Durum::Hazir;
    emit durumDegisti();
    if (!yilSecildi_ && yilOzeti_->yil != yil_) {
        yil_ = yilOzeti_->yil;  // the year the source's moment suggests
        emit yilDegisti();
    }
    if (yilOzeti_->yil != yil_) yilHesapla();  // another year was chosen while loading
}

// Analyses the data again for the chosen period without reading the source. If the user goes from
// Yil to Ay while Yil is being worked out, the Yil result finds donem_ changed and is dropped, and
// hesaplaniyor_ stays true until the Ay result arrives.
void Uygulama::hesapla() {
    if (!veri_) return;
    const orlivo::Donem d = donem_;
    hesaplaniyor_ = true;
    emit hesaplaniyorDegisti();
    havuz_.start([this, d, veri = veri_, simdi = simdi_] {
        auto sonuc = analizEt(veri, donem::baslangic(d, simdi), simdi);
        QMetaObject::invokeMethod(
            this,
            [this, d, veri, sonuc] {
                // A result for a period or dataset no longer chosen is stale.
                if (donem_ != d || veri_ != veri) return;
                analiz_ = sonuc;
                hesaplaniyor_ = false;
                emit analizDegisti();
                emit hesaplaniyorDegisti();
            },
            Qt::QueuedConnection);
    });
}

bool Uygulama::izinAyarlariniAc() {
#ifdef Q_OS_MACOS
    return QDesktopServices::openUrl(
        QUrl(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles")));
#else
    // No privacy pane here: show the folder that holds the data folder, where
    // its permissions can be checked.
    return Masaustu::klasoruAc(izinKlasoru());
#endif
}

// The parent of the data folder: "/home/a/veri" gives "/home/a". The path is made absolute and
// cleaned first, since a relative name has no useful parent and path() on a name ending in a slash
// would return the folder itself.
QString Uygulama::izinKlasoru() const { return QFileInfo(QDir::cleanPath(QDir(klasor_).absolutePath())).path(); }

// hata_ keeps the last error even after a later load succeeds, so this and the getters below look
// at durum_ first.
std::optional<OkumaHatasi> Uygulama::hata() const {
    if (durum_ != Durum::Hata) return std::nullopt;
    return hata_;
}

QString Uygulama::yukleniyorMetni() const { return durum_ == Durum::Yukleniyor ? yukleniyorMetni_ : QString(); }

// A wrong key counts as well as a missing one, so the question stays open after a failed try.
bool Uygulama::anahtarSorulur() const {
    return durum_ == Durum::Hata &&
           (hata_.tur == OkumaHatasi::Tur::anahtarGerekli || hata_.tur == OkumaHatasi::Tur::yanlisAnahtar);
}

QString Uygulama::hataTuru() const {
    return durum_ == Durum::Hata ? QString::fromLatin1(turAdi(hata_.tur)) : QString();
}

int Uygulama::hataKodu() const { return durum_ == Durum::Hata ? hata_.kod : 0; }

// The browser's errors are in Turkish, the recap's in the chosen language; outside the Hata state
// all three texts are empty.
HataMetni Uygulama::hataMetni() const {
    if (durum_ != Durum::Hata) return {};
    return tumIstatistikler_ ? hataMetniTurkce(hata_) : orlivo::hataMetni(hata_);
}

QString Uygulama::hataBasligi() const { return QString::fromStdString(hataMetni().baslik); }

QString Uygulama::hataAdimi() const { return QString::fromStdString(hataMetni().adim); }

QString Uygulama::hataAyrintisi() const { return QString::fromStdString(hataMetni().ayrinti); }

QList<AdayDegeri> Uygulama::adaylar() const {
    QList<AdayDegeri> l;
    if (durum_ != Durum::Hata) return l;
    // The message count becomes a double, the number type of QML's JavaScript, which is exact for
    // whole numbers up to 2^53.
    for (const OkumaHatasi::Aday& a : hata_.adaylar)
        l.append({QString::fromStdString(a.ad), static_cast<double>(a.mesaj)});
    return l;
}

// Empty both without an error and for an error that has no closer reason.
QString Uygulama::hataNedeni() const {
    if (durum_ != Durum::Hata) return {};
    switch (hata_.neden()) {
        case OkumaHatasi::Neden::veritabaniDegil: return QStringLiteral("veritabaniDegil");
        case OkumaHatasi::Neden::bozuk: return QStringLiteral("bozuk");
        case OkumaHatasi::Neden::acilamadi: return QStringLiteral("acilamadi");
        case OkumaHatasi::Neden::izin: return QStringLiteral("izin");
        case OkumaHatasi::Neden::yok: return {};
    }
    return {};
}

// Prefers the path the error itself names, which may differ from the folder that was asked for.
QString Uygulama::denenenKlasor() const {
    return durum_ == Durum::Hata && !hata_.yol.empty() ? QString::fromStdString(hata_.yol) : klasor_;
}

// True only when the default folder was tried and held nothing; once the user has picked a folder
// or the sample, the same error is shown as an ordinary one.
bool Uygulama::karsilama() const {
    return durum_ == Durum::Hata && hata_.tur == OkumaHatasi::Tur::bulunamadi && !klasorSecildi_;
}

// donem() and setDonem() cast between the two enums by number, so reordering either one must stop
// the build.
static_assert(static_cast<int>(Uygulama::DonemSecimi::Tum) == static_cast<int>(orlivo::Donem::tum) &&
              static_cast<int>(Uygulama::DonemSecimi::Yil) == static_cast<int>(orlivo::Donem::yil) &&
              static_cast<int>(Uygulama::DonemSecimi::Ay) == static_cast<int>(orlivo::Donem::ay));

Uygulama::DonemSecimi Uygulama::donem() const { return static_cast<DonemSecimi>(donem_); }

void Uygulama::setDonem(DonemSecimi d) {
    const auto secilen = static_cast<orlivo::Donem>(d);
    if (secilen == donem_) return;
    // Set before hesapla(), which takes its period from this field.
    donem_ = secilen;
    emit donemDegisti();
    hesapla();
}

QString Uygulama::donemBasligi() const { return QString::fromUtf8(donem::baslik(donem_)); }

QStringList Uygulama::donemler() {
    QStringList s;
    for (orlivo::Donem d : donem::allCases) s << QString::fromUtf8(donem::baslik(d));
    return s;
}

void Uygulama::setSecim(const HedefDegeri& s) {
    // An equal value sends no signal, which keeps two-way bindings in QML from going round in
    // circles.
    if (s == secim_) return;
    secim_ = s;
    emit secimDegisti();
}

// yil_ changes at once, while yilOzeti_ keeps the former year until yilHesapla() delivers. The
// choice also holds for later loads, and the note about a skipped year is cleared because it
// belonged to the suggested one.
void Uygulama::setYil(int yil) {
    if (yil == yil_) return;
    yil_ = yil;
    yilSecildi_ = true;
    atlananYil_ = 0;
    emit yilDegisti();
    yilHesapla();
}

// Makes only the summary anew and leaves the period's analysis alone. Before the first load there
// is no data and nothing to do: yayinla() compares the years at its end and calls this again if
// they differ.
void Uygulama::yilHesapla() {
    if (!veri_) return;
    havuz_.start([this, yil = yil_, veri = veri_, simdi = simdi_] {
        auto ozet = yilOzetiHesapla(*veri, yil, simdi);
        QMetaObject::invokeMethod(
            this,
            [this, veri, ozet] {
                if (ozet->yil != yil_ || veri_ != veri) return;  // chosen again meanwhile
                yilOzeti_ = ozet;
                emit yilOzetiDegisti();
            },
            Qt::QueuedConnection);
    });
}

QVariantList Uygulama::yillar() const {
    QVariantList liste;
    for (int y : yillar_) liste.append(y);
    return liste;
}

// Without a first year the invalid QVariant reaches QML as undefined, so a view can tell it from a
// number.
QVariant Uygulama::ilkYil() const { return ilkYil_ ? QVariant(*ilkYil_) : QVariant(); }

QString Uygulama::ilkYildan() const { return ilkYil_ ? QString::fromStdString(bicim::sayidan(*ilkYil_)) : QString(); }

bool Uygulama::mac() { return platform::mac; }
