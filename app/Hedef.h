// A navigation target as QML sees it: a person (position in the dataset) or
// a group (chat id), or none. What Uygulama.secim holds and the lists' rows
// carry as `hedef`.
#pragma once

#include <QMetaType>
#include <QtQml/qqmlregistration.h>

#include "Model.h"

class Hedef {
    Q_GADGET
    QML_VALUE_TYPE(hedef)
    Q_PROPERTY(Tur tur READ tur CONSTANT)
    Q_PROPERTY(qint64 no READ no CONSTANT)
    Q_PROPERTY(bool grup READ grup CONSTANT)
    Q_PROPERTY(bool gecerli READ gecerli CONSTANT)

public:
    enum class Tur { Yok, Kisi, Grup };
    Q_ENUM(Tur)

    Hedef() = default;
    explicit Hedef(const orlivo::Hedef& h)
        : tur_(h.tur == orlivo::Hedef::Tur::grup ? Tur::Grup : Tur::Kisi), no_(h.no) {}
    static Hedef kisi(qint64 no) { return Hedef(orlivo::Hedef::kisi(no)); }
    static Hedef grup(qint64 no) { return Hedef(orlivo::Hedef::grup(no)); }

    Tur tur() const { return tur_; }
    qint64 no() const { return no_; }
    bool grup() const { return tur_ == Tur::Grup; }
    bool gecerli() const { return tur_ != Tur::Yok; }
    bool operator==(const Hedef&) const = default;

private:
    Tur tur_ = Tur::Yok;
    qint64 no_ = 0;
};
