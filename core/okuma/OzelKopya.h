// Private copies of a store, which hold the user's message texts: a folder of
// the current user's alone (mode 0700) below the temporary folder, removed when
// the read ends, when the program is stopped by SIGINT or SIGTERM, and at the
// next start when a run ended without either.
#pragma once

#include <string>

namespace orlivo::ozelKopya {

// The file name of the copied store inside the folder; SQLite adds its
// companions with the suffixes "-wal", "-shm" and "-journal".
inline constexpr const char* depoAdi = "depo.sqlite";

// A new folder "orlivo-<pid>-XXXXXX"; empty when none could be made.
std::string olustur();
// Removes the folder and everything in it.
void sil(const std::string& klasor);
// Removes the folders of earlier runs whose process no longer exists.
void eskileriTemizle();

}  // namespace orlivo::ozelKopya
