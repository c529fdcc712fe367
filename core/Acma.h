// Opening one of the client's stores without changing anything in its folder.
#pragma once

#include <string>

#include "Model.h"
#include "SQLite.h"

namespace orlivo::WhatsAppOkuyucu {

// Opens the store read-only. A store SQLite would have to create a -wal or
// -shm file for is read in immutable mode when it has no WAL content, or from
// a private copy when it has; a refused open is retried in immutable mode when
// no WAL companion could be missed. Sets ozet.degismezAcildi for immutable opens.
SaltOkunurDB ac(const std::string& yol, OkumaOzeti& ozet);

}  // namespace orlivo::WhatsAppOkuyucu
