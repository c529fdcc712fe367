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

// Opens a copy of the store and of its -wal, wherever each lies and whatever
// it is called (a phone backup names them by hashes), in a private folder
// that is removed with the connection.
SaltOkunurDB kopyadanAc(const std::string& yol, const std::string& walYolu);

}  // namespace orlivo::WhatsAppOkuyucu
