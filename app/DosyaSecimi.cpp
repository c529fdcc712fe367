// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DosyaSecimi.h"

#include <QDir>
#include <QFileInfo>

namespace dosyaSecimi {

QString yerelYol(const QUrl& url) { return url.isLocalFile() ? url.toLocalFile() : url.toString(); }

QString secilenYol(const QUrl& secilen, const QUrl& klasor, const QString& uzanti) {
    QString yol = yerelYol(secilen);
    // "/home/a//tmp/x.png" has its "//" at index 7, so mid(8) leaves "/tmp/x.png". This must run
    // before cleanPath, which would merge the two slashes.
    if (const qsizetype cift = yol.indexOf(QLatin1String("//")); cift >= 0) yol = yol.mid(cift + 1);
    if (yol.isEmpty()) return {};
    if (QDir::isRelativePath(yol)) {
        const QString taban = yerelYol(klasor);
        yol = QDir(taban.isEmpty() ? QDir::homePath() : taban).filePath(yol);
    }
    yol = QDir::cleanPath(yol);
    // The suffix is what follows the last dot, in either case: for "png", "x.PNG" stays, while
    // "x.jpg" becomes "x.jpg.png".
    if (QFileInfo(yol).suffix().compare(uzanti, Qt::CaseInsensitive) != 0) yol += QLatin1Char('.') + uzanti;
    return yol;
}

QUrl onerilenDosya(QStandardPaths::StandardLocation yer, const QString& ad) {
    QString klasor = QStandardPaths::writableLocation(yer);
    // writableLocation may name a folder that does not exist, and it is not created here.
    if (!QDir(klasor).exists()) klasor = QDir::homePath();
    return QUrl::fromLocalFile(QDir(klasor).filePath(ad));
}

}  // namespace dosyaSecimi
