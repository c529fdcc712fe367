// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Masaustu.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

// Passes both requests on to Qt; fromLocalFile() makes the path a file URL, so that openUrl()
// takes it for a folder.
bool Masaustu::klasoruAc(const QString& klasor) { return QDesktopServices::openUrl(QUrl::fromLocalFile(klasor)); }

void Masaustu::panoyaYaz(const QString& metin) { QGuiApplication::clipboard()->setText(metin); }
