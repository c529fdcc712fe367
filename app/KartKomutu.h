// `orlivo --kart FILE.png`: loads the data, renders the summary card with
// the story's starting switches and writes it as a 1080 x 1350 PNG.
#pragma once

#include <QString>

class Uygulama;

// 0 on success; otherwise prints why to stderr and returns non-zero.
int kartKomutu(Uygulama& uygulama, const QString& dosya);
