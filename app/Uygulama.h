// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one observable application state: loading, errors, the period and the
// results every view reads. Lives on the main thread; work runs in the pool.
#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

#include "core/Analiz.h"
#include "core/Arama.h"
#include "core/Donem.h"
#include "metin/HataMetni.h"
#include "app/HedefDegeri.h"
#include "core/Model.h"
#include "core/OkumaHatasi.h"
#include "app/Secenekler.h"
#include "core/YilOzeti.h"

// A sender of exported chats who may be the user, with their messages.
struct AdayDegeri {
    Q_GADGET
    QML_VALUE_TYPE(aday)
    Q_PROPERTY(QString ad MEMBER ad CONSTANT)
    Q_PROPERTY(double mesaj MEMBER mesaj CONSTANT)

public:
    QString ad;
    double mesaj = 0;  // a count as a QML number: Qt 6.4's QML tools know no qint64
};

class Uygulama : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("created once by main")

    Q_PROPERTY(Durum durum READ durum NOTIFY durumDegisti)
    Q_PROPERTY(QString yukleniyorMetni READ yukleniyorMetni NOTIFY durumDegisti)
    // hataTuru: "erisimYok", "okunamadi", "bulunamadi", "mesgul", "sifreliYedek",
    // "eskiYedek", "yedekteYok", "kaynakYetersiz", "bosDepo", "bilinmeyenDuzen",
    // "anahtarGerekli", "yanlisAnahtar", "bozukYedek", "kimSensin" ("" without error)
    Q_PROPERTY(QString hataTuru READ hataTuru NOTIFY durumDegisti)
    Q_PROPERTY(int hataKodu READ hataKodu NOTIFY durumDegisti)
    // The error in words (HataMetni): in Turkish for the browser, else in the
    // recap's language; the small print holds SQLite's code, or nothing.
    Q_PROPERTY(QString hataBasligi READ hataBasligi NOTIFY durumDegisti)
    Q_PROPERTY(QString hataAdimi READ hataAdimi NOTIFY durumDegisti)
    Q_PROPERTY(QString hataAyrintisi READ hataAyrintisi NOTIFY durumDegisti)
    // What the SQLite code of the error says, for the icon: "veritabaniDegil",
    // "bozuk", "acilamadi", "izin" or ""
    Q_PROPERTY(QString hataNedeni READ hataNedeni NOTIFY durumDegisti)
    // A start that found nothing where the client keeps its data, with no
    // folder chosen yet: the welcome shows the ways to one's own data instead
    // of an error. Once a folder is chosen, its failure is an error again.
    Q_PROPERTY(bool karsilama READ karsilama NOTIFY durumDegisti)
    // The folder the error is about: the backup read, else the folder given
    Q_PROPERTY(QString denenenKlasor READ denenenKlasor NOTIFY durumDegisti)
    // kimSensin: the senders of the exported chats who may be the user, most
    // messages first; beniSec reads them again with one chosen
    Q_PROPERTY(QList<AdayDegeri> adaylar READ adaylar NOTIFY durumDegisti)
    // The read stopped at an encrypted backup without its key, or with a wrong one.
    Q_PROPERTY(bool anahtarSorulur READ anahtarSorulur NOTIFY durumDegisti)
    Q_PROPERTY(DonemSecimi donem READ donem WRITE setDonem NOTIFY donemDegisti)
    // The period's title, "Tüm zamanlar", "Son 1 yıl" or "Son 30 gün"
    Q_PROPERTY(QString donemBasligi READ donemBasligi NOTIFY donemDegisti)
    // The titles of all periods, in the order of DonemSecimi
    Q_PROPERTY(QStringList donemler READ donemler CONSTANT)
    // The person or group whose detail sheet is open; none when it is closed
    // (QML resets it by assigning undefined).
    Q_PROPERTY(HedefDegeri secim READ secim WRITE setSecim RESET secimiKaldir NOTIFY secimDegisti)
    Q_PROPERTY(bool hesaplaniyor READ hesaplaniyor NOTIFY hesaplaniyorDegisti)
    Q_PROPERTY(QVariant ilkYil READ ilkYil NOTIFY sonuclarDegisti)       // int or null
    Q_PROPERTY(QString ilkYildan READ ilkYildan NOTIFY sonuclarDegisti)  // "2019'dan", or ""
    // The recap's year: --yil, else the year the calendar suggests; choosing
    // another one recomputes the year summary.
    Q_PROPERTY(int yil READ yil WRITE setYil NOTIFY yilDegisti)
    // The year the calendar suggested, when it had too few messages and the
    // recap opened on `yil` instead (0 when it did not, or another year was
    // chosen since); atlananYilMesaj is its number of messages.
    Q_PROPERTY(int atlananYil READ atlananYil NOTIFY yilDegisti)
    Q_PROPERTY(qint64 atlananYilMesaj READ atlananYilMesaj NOTIFY yilDegisti)
    // Every year with messages, newest first.
    Q_PROPERTY(QVariantList yillar READ yillar NOTIFY sonuclarDegisti)
    // In a folder of backups, the newer ones passed over and why, in Turkish; "" for none.
    Q_PROPERTY(QString atlananYedekler READ atlananYedekler NOTIFY sonuclarDegisti)
    Q_PROPERTY(bool ornek READ ornek NOTIFY klasorDegisti)
    Q_PROPERTY(bool tumIstatistikler READ tumIstatistikler CONSTANT)
    Q_PROPERTY(QString klasor READ klasor NOTIFY klasorDegisti)
    // A macOS build: texts speak of "this Mac" and its privacy settings
    Q_PROPERTY(bool mac READ mac CONSTANT)
    // The moment taken as now: the one given at creation, else a backup's own
    // date once it is read, else the time of creation.
    Q_PROPERTY(double simdi READ simdi NOTIFY sonuclarDegisti)

public:
    enum class Durum { Yukleniyor, Hata, Hazir };
    Q_ENUM(Durum)
    // orlivo::Donem's cases, in its order; capitalised, as QML reads enums.
    enum class DonemSecimi { Tum, Yil, Ay };
    Q_ENUM(DonemSecimi)

    // Takes --ornek, --tum, --klasor DIR, --rehber FILE and --yil YYYY from the
    // command line; `simdi` holds for every source, a backup too.
    explicit Uygulama(const Secenekler& secenekler, std::optional<double> simdi = std::nullopt,
                      QObject* parent = nullptr);
    // Waits for running background work, which reports back to this object.
    ~Uygulama() override;

    Q_INVOKABLE void yukle();
    // False when nothing answered (no file manager for the folder off a Mac).
    Q_INVOKABLE bool izinAyarlariniAc();
    // The folder izinAyarlariniAc shows off a Mac: the one holding the data folder.
    Q_INVOKABLE QString izinKlasoru() const;
    // Reads the encrypted Android backup again with its key, typed (the 64
    // digits) or in a key file chosen in the window. The key is held for that
    // read only, never stored.
    Q_INVOKABLE void anahtarla(const QString& anahtar);
    Q_INVOKABLE void anahtarDosyasiyla(const QUrl& dosya);
    // Reads another folder (client folder, backup or folder of backups) chosen
    // in the window; it is not remembered beyond this run.
    Q_INVOKABLE void klasorSec(const QUrl& klasor);
    // Reads the sample folder instead, for someone who has no data at hand yet.
    Q_INVOKABLE void ornegiAc();
    // Reads the exported chats again with `ad` as the user.
    Q_INVOKABLE void beniSec(const QString& ad);

    // The results, for C++ models. Null until loaded. Shared so that views and
    // background work can hold them while newer ones are published.
    std::shared_ptr<const orlivo::Veri> veri() const { return veri_; }
    std::shared_ptr<const orlivo::Analiz> analiz() const { return analiz_; }
    std::shared_ptr<const orlivo::Arama> arama() const { return arama_; }
    std::shared_ptr<const orlivo::YilOzeti> yilOzeti() const { return yilOzeti_; }
    std::optional<orlivo::OkumaHatasi> hata() const;

    Durum durum() const { return durum_; }
    QString yukleniyorMetni() const;
    QString hataTuru() const;
    int hataKodu() const;
    QString hataBasligi() const;
    QString hataAdimi() const;
    QString hataAyrintisi() const;
    QString hataNedeni() const;
    QString denenenKlasor() const;
    QList<AdayDegeri> adaylar() const;
    bool karsilama() const;
    bool anahtarSorulur() const;
    DonemSecimi donem() const;
    void setDonem(DonemSecimi d);
    QString donemBasligi() const;
    static QStringList donemler();
    HedefDegeri secim() const { return secim_; }
    void setSecim(const HedefDegeri& s);
    void secimiKaldir() { setSecim(HedefDegeri()); }
    bool hesaplaniyor() const { return hesaplaniyor_; }
    QVariant ilkYil() const;
    QString ilkYildan() const;
    static bool mac();
    int yil() const { return yil_; }
    void setYil(int yil);
    int atlananYil() const { return atlananYil_; }
    qint64 atlananYilMesaj() const { return atlananYilMesaj_; }
    QVariantList yillar() const;
    QString atlananYedekler() const { return atlananYedekler_; }
    bool ornek() const { return ornek_; }
    bool tumIstatistikler() const { return tumIstatistikler_; }
    QString klasor() const { return klasor_; }
    double simdi() const { return simdi_; }

signals:
    void durumDegisti();
    void donemDegisti();
    void secimDegisti();
    void hesaplaniyorDegisti();
    void klasorDegisti();
    void sonuclarDegisti();  // veri, arama, ilkYil, yillar, yilOzeti, simdi, atlananYedekler (after a load)
    void yilDegisti();
    void yilOzetiDegisti();  // a summary of the chosen year arrived
    void analizDegisti();    // analiz (after a load or a recomputation)

private slots:
    // A progress text of the reader; shown only while still loading.
    void ilerlemeGoster(const QString& metin);

private:
    struct Yukleme;
    void hesapla();
    void yilHesapla();
    void yayinla(const Yukleme& y);
    void oku(std::string anahtar);  // the read on the pool, with an encrypted backup's key
    void hataVer(const orlivo::OkumaHatasi& h);
    orlivo::HataMetni hataMetni() const;  // empty without error

    Durum durum_ = Durum::Yukleniyor;
    QString yukleniyorMetni_ = QStringLiteral("Başlıyor");
    orlivo::OkumaHatasi hata_;
    orlivo::Donem donem_ = orlivo::Donem::tum;
    HedefDegeri secim_;
    bool hesaplaniyor_ = false;
    std::optional<int> ilkYil_;
    int yil_ = 0;
    bool yilSecildi_ = false;  // by --yil or in the window; else the source's moment suggests it
    int atlananYil_ = 0;
    int64_t atlananYilMesaj_ = 0;
    std::vector<int> yillar_;
    QString atlananYedekler_;
    bool ornek_ = false, tumIstatistikler_ = false;
    // --klasor, --ornek or the window named the folder read.
    bool klasorSecildi_ = false;
    QString klasor_;
    std::optional<double> verilenSimdi_;
    double acilis_ = 0;               // when the object was made
    std::optional<std::string> ben_;  // the user among the exports' senders, once chosen
    QString rehber_;                  // --rehber's address-book export
    double simdi_ = 0;
    std::shared_ptr<const orlivo::Veri> veri_;
    std::shared_ptr<const orlivo::Analiz> analiz_;
    std::shared_ptr<const orlivo::Arama> arama_;
    std::shared_ptr<const orlivo::YilOzeti> yilOzeti_;
    QThreadPool havuz_;
};
