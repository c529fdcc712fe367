// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts (file dialog, standard buttons) in a language of the recap's
// tables (the browser's "tr"), from the Qt translation catalogues of the
// system and, for what those lack or say otherwise, the recap's tables.
#pragma once

#include <QString>

class QCoreApplication;

void qtCevirileriniKur(QCoreApplication& app, const QString& dil);
// The name Qt's translation files use for a recap language: "zh-Hans" is
// "zh_CN", "zh-Hant" "zh_TW", "pt" "pt_BR".
QString qtDilAdi(const QString& dil);
