// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The application's fonts: Noto Sans with fallbacks, so that every language
// of the recap and the names in the client's data render without boxes.
#pragma once

#include <QString>
#include <QStringList>

// The text font first, then its fallbacks in order. `dil` (a recap language
// code) picks the CJK variant, so Japanese, Korean and Chinese get their forms.
QStringList yaziAileleri(const QString& dil);
// Makes the first family the application font, the others its fallbacks.
// The CJK fonts are only recommended by the package: when `dil` is Japanese,
// Korean or Chinese and its font is not installed, the recap is told in
// English instead of in boxes (the chosen language becomes "en", and stderr
// says why).
void yaziTipleriniKur(const QString& dil);
