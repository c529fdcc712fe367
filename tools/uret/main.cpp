// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// orlivo-uret: writes a made-up but realistic WhatsApp client folder, or the
// same as an iPhone backup or an Android phone's files.
#include <stdlib.h>

#include <filesystem>
#include <iostream>

#include "tools/uret/Akis.h"
#include "tools/uret/DisaAktarimYazici.h"
#include "tools/uret/Dunya.h"
#include "tools/uret/Secenekler.h"
#include "tools/uret/VeriTabani.h"
#include "tools/uret/YedekYazici.h"
#include "tools/uret/Yazicilar.h"

// Turns the options into one generated world and its list of `Olay`, then hands both to one of
// three outputs: the export, the Android files, or a client folder that can in turn become an
// iPhone backup. The export is tested first, so it wins over Android. Exit code 2 means unusable
// options, 1 an exception while generating or writing, and 0 success or help.
int main(int argc, char** argv) {
    using namespace uret;
    std::string hata;
    const auto s = secenekleriOku(std::vector<std::string>(argv + 1, argv + argc), hata);
    if (!s) {
        std::cerr << "orlivo-uret: " << hata << "\n" << kullanim;
        return 2;
    }
    if (s->yardim) {
        std::cout << kullanim;
        return 0;
    }
    namespace fs = std::filesystem;
    // A backup is made from a client folder written aside first.
    std::string gecici;
    try {
        if (s->yedek || !s->sifreliYedek.empty()) {
            gecici = (fs::temp_directory_path() / "orlivo-uret-XXXXXX").string();
            // `mkdtemp` creates the folder and replaces the X's inside `gecici` itself, so the
            // string then holds the real path.
            if (!mkdtemp(gecici.data())) throw std::runtime_error("geçici klasör açılamadı");
        }
        Zar zar(s->tohum);
        const Zaman zaman(s->simdi);
        const Dunya dunya = dunyaKur(zar, zaman, s->mesaj);
        const std::vector<Olay> olaylar = akisUret(dunya, zaman, zar, s->mesaj);
        if (s->disariAktar) {
            const auto duzen = s->duzen == "android" ? DisaAktarimDuzeni::android : DisaAktarimDuzeni::ios;
            disaAktarimYaz(s->cikti, dunya, olaylar, duzen, s->yerel, zar);
            return 0;
        }
        if (s->android) {
            // The backup is made from a store written aside first; wa.db and the
            // preferences lie beside it, as a rooted phone's copy has them.
            const bool sifreli = !s->sifreliYedek.empty();
            androidYaz(s->cikti, dunya, olaylar, zar, {s->eskiDuzen, s->rehber, s->tercih, s->vcf});
            if (sifreli) {
                // The move takes the plain `msgstore.db` out of the output folder. The backup is
                // made from the moved copy, so the temporary folder may go only afterwards.
                fs::rename(fs::path(s->cikti) / "msgstore.db", fs::path(gecici) / "msgstore.db");
                androidYedegiYaz(fs::path(gecici) / "msgstore.db", s->sifreliYedek, s->cikti, zar);
                fs::remove_all(gecici);
            }
            return 0;
        }
        const fs::path klasor = s->yedek ? fs::path(gecici) : fs::path(s->cikti);
        const Duzen& d = duzen(s->eski);
        const fs::path sohbet = klasor / d.sohbet, rehber = klasor / d.rehber, tercih = klasor / d.tercih;
        fs::create_directories(sohbet.parent_path());
        // Both files are optional, so leftovers from an earlier run would otherwise pass for
        // output of this one. A missing file is no error here.
        fs::remove(rehber);
        fs::remove(tercih);

        sohbetDeposuYaz(sohbet.string(), dunya, olaylar, zar);
        // The old format is made by converting the finished store in place, so this has to follow
        // `sohbetDeposuYaz`.
        if (s->eski) eskiBicimeCevir(sohbet.string());
        if (s->rehber) {
            if (s->eski) eskiRehberYaz(rehber.string(), dunya);
            else rehberYaz(rehber.string(), dunya, zar);
        }
        if (s->tercih) {
            fs::create_directories(tercih.parent_path());
            if (s->eski) eskiTercihYaz(tercih.string(), dunya);
            else tercihYaz(tercih.string(), dunya);
        }
        if (s->wal) sonMesajlariWaldaBirak(sohbet.string());
        if (s->yedek) {
            yedekYaz(klasor, s->cikti, s->simdi, s->sifreli, d);
            fs::remove_all(klasor);
        }
    } catch (const std::exception& e) {
        // With an `error_code`, `remove_all` reports failure without throwing, so the first error
        // still gets printed. `gecici` is empty when no temporary folder was asked for.
        std::error_code ec;
        if (!gecici.empty()) fs::remove_all(gecici, ec);
        std::cerr << "orlivo-uret: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
