// WhatsAppOkuyucu::oku against a bare sqlite3 loop over the same message
// statement, on a 2,000,000-message store.
#include <cstdio>

#include "Okuyucu.h"
#include "Ortak.h"

int main() {
    const std::string klasor = bench::depo(2000000);
    volatile double isaret = 0;
    const double taban = bench::enIyiSure([&] { isaret = isaret + bench::ciplakDongu(klasor); });
    size_t mesaj = 0;
    const double okuma = bench::enIyiSure([&] {
        mesaj = orlivo::WhatsAppOkuyucu::oku(klasor, {}, bench::simdi).first.mesajlar().size();
    });
    std::printf("%zu messages\n", mesaj);
    std::printf("%-40s %8.3f s\n", "bare sqlite3 loop", taban);
    bench::oran("WhatsAppOkuyucu::oku", okuma, taban, 1.3);
}
