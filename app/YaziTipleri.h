// The application's fonts: Noto Sans with fallbacks, so that every language
// of the recap and the names in the client's data render without boxes.
#pragma once

#include <QString>

// Sets the application font; `dil` (a recap language code) picks the CJK
// variant, so that Japanese, Korean and Chinese names get their own forms.
void yaziTipleriniKur(const QString& dil);
