// What the recap window sets up for the whole program: Qt's own texts (file
// dialog, standard buttons) in the recap's language, and a dark palette so
// that Qt's dialogs fit the recap's dark background.
#pragma once

#include <QString>

class QApplication;

void recapOrtaminiKur(QApplication& app, const QString& dil);
// The name Qt's translation files use for a recap language: "zh-Hans" is
// "zh_CN", "zh-Hant" "zh_TW", "pt" "pt_BR".
QString qtDilAdi(const QString& dil);
