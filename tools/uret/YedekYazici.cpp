// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An unencrypted iPhone backup holding a written client folder: each file
// under the SHA-1 of its domain and path, listed in Manifest.db, beside the
// Manifest.plist, Info.plist and Status.plist a backup tool writes.
#include <nettle/sha1.h>

#include <filesystem>
#include <vector>

#include "tools/uret/Plist.h"
#include "tools/uret/VeriTabani.h"
#include "tools/uret/YedekYazici.h"
#include "tools/uret/Zaman.h"

namespace uret {

namespace fs = std::filesystem;

namespace {

// Turns a written client folder into an iPhone backup. yedekYaz lets manifestYaz copy the files
// under hashed names and list them in Manifest.db, then writes the three property lists that
// describe the backup. The Duzen passed in decides the domain and the paths, so the same code
// serves today's folder and the one of 2012. The device id below goes into both Manifest.plist and
// Info.plist, and one `simdi` dates all three lists, which keeps them consistent.
constexpr const char* cihaz = "00008110-000A1B2C3D4E801E";

// Gives the digest as 40 lowercase hex digits, two per byte with the high half first: byte 0xA3
// becomes "a3".
std::string sha1(const std::string& metin) {
    sha1_ctx ctx;
    sha1_init(&ctx);
    sha1_update(&ctx, metin.size(), reinterpret_cast<const uint8_t*>(metin.data()));
    uint8_t ozet[SHA1_DIGEST_SIZE];
    sha1_digest(&ctx, SHA1_DIGEST_SIZE, ozet);
    static const char onaltilik[] = "0123456789abcdef";
    std::string s;
    for (uint8_t b : ozet) s += {onaltilik[b >> 4], onaltilik[b & 15]};
    return s;
}

// plist_new_date counts from 2001, hence the subtraction; the fraction of a second is dropped.
plist_t tarih(double simdi) {
    const double t = simdi - cekirdekFarki;
    return plist_new_date(static_cast<int32_t>(t), 0);
}

// The archived file record of a Files row, as far as anyone reads it.
std::string dosyaKaydi(const std::string& goreli, uintmax_t boy, double simdi) {
    plist_t kok = plist_new_dict();
    plist_dict_set_item(kok, "RelativePath", plist_new_string(goreli.c_str()));
    plist_dict_set_item(kok, "Size", plist_new_uint(boy));
    // Unlike the dates made by tarih, this stays in seconds since 1970.
    plist_dict_set_item(kok, "LastModified", plist_new_uint(static_cast<uint64_t>(simdi)));
    plist_dict_set_item(kok, "ProtectionClass", plist_new_uint(3));
    return plistBaytlari(kok);
}

// Expects the folder `yedek` to exist, as SQLite does not create directories. The script that
// makes the tables ends with BEGIN, so the rows below form one transaction up to the COMMIT at the
// end.
void manifestYaz(const fs::path& istemci, const fs::path& yedek, double simdi, const Duzen& duzen) {
    const std::string alan = duzen.alan;
    VeriTabani db((yedek / "Manifest.db").string());
    db.calistir(
        "CREATE TABLE Files (fileID TEXT PRIMARY KEY, domain TEXT, relativePath TEXT, flags INTEGER, file BLOB);"
        "CREATE INDEX FilesDomainIdx ON Files(domain);"
        "CREATE INDEX FilesRelativePathIdx ON Files(relativePath);"
        "CREATE INDEX FilesFlagsIdx ON Files(flags);"
        "CREATE TABLE Properties (key TEXT PRIMARY KEY, value BLOB);"
        "BEGIN");
    // Declared after `db`, so it is destroyed first and its statement is finalized before the
    // connection closes.
    Komut satir = db.komut("INSERT INTO Files VALUES (?, ?, ?, ?, ?)");
    auto ekle = [&](const std::string& domain, const std::string& goreli, int bayrak, const std::string& kayit) {
        // The id is the SHA-1 of domain, hyphen and path. The copy loop below builds the same text
        // for the file's name, and the two must stay equal or a row would not lead to its file.
        satir.metin(sha1(domain + "-" + goreli)).metin(domain).metin(goreli).tam(bayrak).blob(kayit).calistir();
    };
    const std::string sohbet = duzen.sohbet, wal = sohbet + "-wal";
    // The folders above the files: the stores' own one in the app's folder (Documents).
    std::vector<std::string> klasorler = {"", "Library", "Library/Preferences"};
    // The parent folder goes right after the root: "Documents/x.sqlite" adds "Documents". A store
    // directly in the root has an empty parent, which must not be added, because a second "" would
    // give the same fileID and break the primary key.
    if (const std::string ust = fs::path(sohbet).parent_path().string(); !ust.empty())
        klasorler.insert(klasorler.begin() + 1, ust);
    // Folders are listed with flag 2 and an empty record, files with flag 1.
    for (const std::string& klasor : klasorler) ekle(alan, klasor, 2, {});
    // Another app's file: the client's domain is one of many.
    ekle("HomeDomain", "Library/Preferences/com.apple.springboard.plist", 1, dosyaKaydi("", 0, simdi));
    // The -wal travels with the store, since the newest messages may be nowhere else.
    for (const std::string& goreli : {sohbet, wal, std::string(duzen.rehber), std::string(duzen.tercih)}) {
        const fs::path kaynak = istemci / goreli;
        // The log, the address book and the preferences may not have been written; an absent file
        // gets neither a copy nor a row.
        if (!fs::exists(kaynak)) continue;
        const std::string kimlik = sha1(alan + "-" + goreli);
        // Files are spread over subfolders named by the first two digits of the id: 3fa0... goes
        // to 3f/3fa0...
        fs::create_directories(yedek / kimlik.substr(0, 2));
        // Overwriting lets a backup be written again into the same folder, where Manifest.db is
        // also made anew.
        fs::copy_file(kaynak, yedek / kimlik.substr(0, 2) / kimlik, fs::copy_options::overwrite_existing);
        ekle(alan, goreli, 1, dosyaKaydi(goreli, fs::file_size(kaynak), simdi));
    }
    // Without this, closing the database would roll the rows back.
    db.calistir("COMMIT");
}

}  // namespace

// `sifreli` sets the IsEncrypted mark and nothing more; the files and Manifest.db are written the
// same way in both cases.
void yedekYaz(const fs::path& istemci, const fs::path& yedek, double simdi, bool sifreli, const Duzen& duzen) {
    fs::create_directories(yedek);
    manifestYaz(istemci, yedek, simdi, duzen);

    plist_t manifest = plist_new_dict();
    plist_dict_set_item(manifest, "IsEncrypted", plist_new_bool(sifreli));
    plist_dict_set_item(manifest, "Version", plist_new_string("10.0"));
    plist_dict_set_item(manifest, "Date", tarih(simdi));
    plist_dict_set_item(manifest, "SystemDomainsVersion", plist_new_string("24.0"));
    plist_dict_set_item(manifest, "WasPasscodeSet", plist_new_bool(0));
    plist_t kilit = plist_new_dict();
    plist_dict_set_item(kilit, "ProductVersion", plist_new_string("17.5.1"));
    plist_dict_set_item(kilit, "ProductType", plist_new_string("iPhone14,5"));
    plist_dict_set_item(kilit, "DeviceName", plist_new_string("iPhone"));
    plist_dict_set_item(kilit, "UniqueDeviceID", plist_new_string(cihaz));
    // From here `manifest` owns `kilit`, so it must not be freed separately.
    plist_dict_set_item(manifest, "Lockdown", kilit);
    plistYaz(manifest, yedek / "Manifest.plist", false);

    plist_t bilgi = plist_new_dict();
    plist_dict_set_item(bilgi, "Device Name", plist_new_string("iPhone"));
    plist_dict_set_item(bilgi, "Display Name", plist_new_string("iPhone"));
    plist_dict_set_item(bilgi, "Last Backup Date", tarih(simdi));
    plist_dict_set_item(bilgi, "Product Type", plist_new_string("iPhone14,5"));
    plist_dict_set_item(bilgi, "Product Version", plist_new_string("17.5.1"));
    plist_dict_set_item(bilgi, "Target Identifier", plist_new_string(cihaz));
    // The same id as the Target Identifier above and the UniqueDeviceID in Manifest.plist.
    plist_dict_set_item(bilgi, "Unique Identifier", plist_new_string(cihaz));
    plistYaz(bilgi, yedek / "Info.plist", true);

    plist_t durum = plist_new_dict();
    plist_dict_set_item(durum, "IsFullBackup", plist_new_bool(0));
    plist_dict_set_item(durum, "Version", plist_new_string("3.3"));
    plist_dict_set_item(durum, "BackupState", plist_new_string("new"));
    plist_dict_set_item(durum, "SnapshotState", plist_new_string("finished"));
    plist_dict_set_item(durum, "Date", tarih(simdi));
    plistYaz(durum, yedek / "Status.plist", false);
}

}  // namespace uret
