// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A window for the browser's view tests: shows QML that imports Orlivo, finds
// items by objectName (also inside sheets and list delegates), clicks them and,
// with ORLIVO_GORUNTU_DIZINI set, saves what it shows as PNG files.
#pragma once

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>
#include <cstdio>
#include <functional>

#include "tests/app/DenemeOrtami.h"
#include "app/Ortam.h"
#include "app/Uygulama.h"

class TarayiciSahnesi {
public:
    // `u` is what Ortam.uygulama gives the views; it must outlive the scene.
    explicit TarayiciSahnesi(Uygulama* u) {
        QQmlEngine& motor = *pencere_.engine();
        motor.addImportPath(QStringLiteral("qrc:/"));
        // The module registers its types on first import; Ortam exists only then.
        QQmlComponent hazirla(&motor);
        hazirla.setData("import Orlivo\nimport QtQml\nQtObject {}", QUrl());
        delete hazirla.create();
        Ortam::ornegi(motor)->setUygulama(u);
        pencere_.setResizeMode(QQuickView::SizeRootObjectToView);
    }

    // Shows a file of the module, or QML text when `metin` is given.
    bool goster(const QUrl& adres, const QByteArray& metin = {}, QSize boyut = {1180, 900}) {
        pencere_.resize(boyut);
        if (metin.isEmpty()) {
            pencere_.setSource(adres);
        } else {
            QQmlComponent bilesen(pencere_.engine());
            bilesen.setData(metin, adres);
            auto* oge = qobject_cast<QQuickItem*>(bilesen.create());
            if (!oge) {
                std::fprintf(stderr, "%s\n", qPrintable(bilesen.errorString()));
                return false;
            }
            pencere_.setContent(adres, &bilesen, oge);
        }
        pencere_.show();
        return pencere_.rootObject() && QTest::qWaitForWindowExposed(&pencere_);
    }

    QQuickView& pencere() { return pencere_; }
    QObject* kok() { return pencere_.rootObject(); }

    // Depth first over object and visual children, visible items first; below
    // `icinde` when given.
    QObject* bul(const QString& ad, QObject* icinde = nullptr) {
        QObject* gizli = nullptr;
        std::function<QObject*(QObject*)> ara = [&](QObject* o) -> QObject* {
            QObjectList altlar = o->children();
            if (auto* oge = qobject_cast<QQuickItem*>(o))
                for (QQuickItem* c : oge->childItems()) altlar.append(c);
            for (QObject* c : altlar) {
                if (c->objectName() == ad) {
                    auto* oge = qobject_cast<QQuickItem*>(c);
                    if (!oge || oge->isVisible()) return c;
                    if (!gizli) gizli = c;
                }
                if (QObject* b = ara(c)) return b;
            }
            return nullptr;
        };
        QObject* o = ara(icinde ? icinde : pencere_.contentItem());
        return o ? o : gizli;
    }

    // Every visible item of that name, in tree order.
    QList<QQuickItem*> hepsi(const QString& ad) {
        QList<QQuickItem*> sonuc;
        std::function<void(QQuickItem*)> ara = [&](QQuickItem* o) {
            for (QQuickItem* c : o->childItems()) {
                if (!c->isVisible()) continue;
                if (c->objectName() == ad) sonuc.append(c);
                ara(c);
            }
        };
        ara(pencere_.contentItem());
        return sonuc;
    }

    bool tikla(QObject* o) {
        auto* oge = qobject_cast<QQuickItem*>(o);
        if (!oge || !oge->isVisible()) return false;
        const QPointF orta = oge->mapToScene(QPointF(oge->width() / 2, oge->height() / 2));
        QTest::mouseClick(&pencere_, Qt::LeftButton, {}, orta.toPoint());
        return true;
    }
    bool tikla(const QString& ad) { return tikla(bul(ad)); }

    void resim(const QString& ad) {
        deneme::durulsun(pencere_);
        const QString dizin = qEnvironmentVariable("ORLIVO_GORUNTU_DIZINI");
        if (dizin.isEmpty()) return;
        QDir().mkpath(dizin);
        pencere_.grabWindow().save(dizin + QLatin1Char('/') + ad + QStringLiteral(".png"));
    }

private:
    QQuickView pencere_;
};
