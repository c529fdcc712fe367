// WhatsAppOkuyucu::oku against a bare sqlite3 loop over the same message
// statement, on a 2,000,000-message store. The push-name statement is timed
// on its own too: it is a second pass over the message table.
#include <cstdio>

#include "Okuyucu.h"
#include "Ortak.h"

namespace {

double itmeAdlari(const std::string& klasor) {
    const std::string uri = "file:" + klasor + "/ChatStorage.sqlite?mode=ro&immutable=1";
    sqlite3* db = nullptr;
    sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT ZGROUPMEMBER, ZPUSHNAME, max(ZMESSAGEDATE) FROM ZWAMESSAGE\n"
                       "WHERE ZGROUPMEMBER IS NOT NULL AND ZPUSHNAME IS NOT NULL AND ZPUSHNAME <> ''\n"
                       "GROUP BY ZGROUPMEMBER",
                       -1, &s, nullptr);
    double toplam = 0;
    while (sqlite3_step(s) == SQLITE_ROW) toplam += sqlite3_column_double(s, 2);
    sqlite3_finalize(s);
    sqlite3_close(db);
    return toplam;
}

}  // namespace

int main() {
    const std::string klasor = bench::depo(2000000);
    volatile double isaret = 0;
    const double taban = bench::enIyiSure([&] { isaret = isaret + bench::ciplakDongu(klasor); });
    const double itme = bench::enIyiSure([&] { isaret = isaret + itmeAdlari(klasor); });
    size_t mesaj = 0;
    const double okuma = bench::enIyiSure([&] {
        mesaj = orlivo::WhatsAppOkuyucu::oku(klasor, {}, bench::simdi).first.mesajlar().size();
    });
    std::printf("%zu messages\n", mesaj);
    std::printf("%-40s %8.3f s\n", "bare sqlite3 loop", taban);
    bench::oran("separate push-name statement alone", itme, taban, 0);
    bench::oran("WhatsAppOkuyucu::oku", okuma, taban, 1.3);
}
