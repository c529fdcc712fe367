// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The file a save dialog picked, and the one it suggests: shared by the card's
// PNG and the browser's CSV export; the folder the error screens' chooser picked.
#pragma once

#include <QStandardPaths>
#include <QString>
#include <QUrl>

namespace dosyaSecimi {

// The local path of a dialog's URL; a URL of another scheme as it is written.
QString yerelYol(const QUrl& url);

// The path to write for what Qt Quick's dialog returned. Its typed absolute
// path comes back glued to the folder ("/home/a//tmp/x.png") and is taken
// from the "//" on; a bare name goes in `klasor` (else the home folder);
// `uzanti` is added when the name lacks it. Empty when nothing was chosen.
QString secilenYol(const QUrl& secilen, const QUrl& klasor, const QString& uzanti);

// `ad` in the user's folder of that kind, or in the home folder without one.
QUrl onerilenDosya(QStandardPaths::StandardLocation yer, const QString& ad);

}  // namespace dosyaSecimi
