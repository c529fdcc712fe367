// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/okuma/AndroidYedek.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <isa-l/igzip_lib.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/okuma/Dosya.h"
#include "core/OkumaHatasi.h"

namespace orlivo::whatsAppOkuyucu::android {

namespace {

// The key file of a rooted phone: a serialized Java byte array, 131 bytes
// behind a 27-byte head: the cipher version (2), the key version (1), the
// server salt (32), the Google ID salt (16), its SHA-256 (32), an empty IV
// (16), and last the AES key itself (32).
constexpr size_t anahtarDosyasiBoyu = 158, diziBasi = 27;
constexpr size_t sifreSurumu = diziBasi, anahtarSurumu = diziBasi + 2, sunucuTuzu = diziBasi + 3,
                 googleTuzu = diziBasi + 35;
// encrypted_backup.key, the end-to-end root key as a serialized Java array.
constexpr unsigned char javaBasi[] = {0xac, 0xed};
constexpr std::string_view sqliteBasi{"SQLite format 3\0", 16};
// The crypt12 header: versions and salts, then the IV; four bytes after the tag.
constexpr size_t c12Iv = 51, c12Veri = 67, c12Son = 4;
// Far above any phone's store; a stream that inflates beyond it is no backup.
constexpr size_t enFazlaDepo = size_t{64} << 30;
// The ciphertext is decrypted and inflated this much at a time.
constexpr size_t parcaBoyu = size_t{256} << 10;

struct Anahtar {
    std::string kok;       // end-to-end root key: the AES key is derived from it
    std::string dogrudan;  // the key file's AES key
};

std::optional<Anahtar> anahtarOku(std::string_view v) {
    Anahtar a;
    if (v.size() == anahtarDosyasiBoyu && static_cast<unsigned char>(v[0]) == javaBasi[0] &&
        static_cast<unsigned char>(v[1]) == javaBasi[1]) {
        a.dogrudan = std::string(v.substr(v.size() - anahtarBoyu));
        return a;
    }
    if (v.size() > anahtarBoyu && v.size() < anahtarDosyasiBoyu && static_cast<unsigned char>(v[0]) == javaBasi[0] &&
        static_cast<unsigned char>(v[1]) == javaBasi[1]) {
        a.kok = std::string(v.substr(v.size() - anahtarBoyu));
        return a;
    }
    // The 64 digits as the phone shows them, in groups of four.
    std::string rakamlar;
    for (unsigned char c : v) {
        if (std::isspace(c)) continue;
        if (!std::isxdigit(c) || rakamlar.size() == 2 * anahtarBoyu) return std::nullopt;
        rakamlar += static_cast<char>(c);
    }
    if (rakamlar.size() != 2 * anahtarBoyu) return std::nullopt;
    for (size_t i = 0; i < rakamlar.size(); i += 2)
        a.kok += static_cast<char>(std::stoi(rakamlar.substr(i, 2), nullptr, 16));
    return a;
}

std::string hmac(std::string_view anahtar, std::string_view veri) {
    unsigned char cikti[EVP_MAX_MD_SIZE];
    unsigned int boy = 0;
    HMAC(EVP_sha256(), anahtar.data(), static_cast<int>(anahtar.size()),
         reinterpret_cast<const unsigned char*>(veri.data()), veri.size(), cikti, &boy);
    return std::string(reinterpret_cast<char*>(cikti), boy);
}

// HKDF-SHA256 of the root key with an empty salt and the label "backup
// encryption": one block is the AES key.
std::string turet(std::string_view kok) {
    const std::string prk = hmac(std::string(32, '\0'), kok);
    return hmac(prk, std::string("backup encryption") + '\x01');
}

std::string md5(std::string_view v) {
    unsigned char cikti[EVP_MAX_MD_SIZE];
    unsigned int boy = 0;
    EVP_Digest(v.data(), v.size(), cikti, &boy, EVP_md5(), nullptr);
    return std::string(reinterpret_cast<char*>(cikti), boy);
}

// AES-256-GCM with a 16-byte IV, fed in pieces.
class Gcm {
public:
    Gcm(bool sifrele, std::string_view anahtar, std::string_view iv) : b_(EVP_CIPHER_CTX_new()), sifrele_(sifrele) {
        if (!b_) throw std::bad_alloc();
        const auto* k = reinterpret_cast<const unsigned char*>(anahtar.data());
        const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
        tamam_ = EVP_CipherInit_ex(b_.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr, sifrele) &&
                 EVP_CIPHER_CTX_ctrl(b_.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(iv.size()), nullptr) &&
                 EVP_CipherInit_ex(b_.get(), nullptr, nullptr, k, v, sifrele);
    }

    // The piece `girdi` into as many bytes at `cikti`. EVP takes int lengths:
    // no piece may reach 2 GB.
    void isle(std::string_view girdi, char* cikti) {
        int n = 0;
        tamam_ = tamam_ &&
                 EVP_CipherUpdate(b_.get(), reinterpret_cast<unsigned char*>(cikti), &n,
                                  reinterpret_cast<const unsigned char*>(girdi.data()), static_cast<int>(girdi.size()));
    }

    // Encrypting, writes the tag into `etiket`; decrypting, checks it. False
    // when it does not hold.
    bool bitir(std::string& etiket) {
        if (!sifrele_)
            tamam_ = tamam_ &&
                     EVP_CIPHER_CTX_ctrl(b_.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(etiketBoyu), etiket.data());
        unsigned char son[16];  // GCM is a stream: nothing is left over
        int n = 0;
        tamam_ = tamam_ && EVP_CipherFinal_ex(b_.get(), son, &n);
        if (sifrele_) {
            etiket.resize(etiketBoyu);
            tamam_ = tamam_ &&
                     EVP_CIPHER_CTX_ctrl(b_.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(etiketBoyu), etiket.data());
        }
        return tamam_;
    }

private:
    struct BaglamSil {
        void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
    };
    std::unique_ptr<EVP_CIPHER_CTX, BaglamSil> b_;
    bool sifrele_;
    bool tamam_ = false;
};

// The zlib stream inflated as its pieces arrive, into one buffer sized once
// from the store's own header. ISA-L's inflate takes about half zlib's time.
class Acici {
public:
    explicit Acici(size_t sikistirilmis) : z_(std::make_unique<inflate_state>()), sikistirilmis_(sikistirilmis) {
        isal_inflate_init(z_.get());
        z_->crc_flag = ISAL_ZLIB;
        dosya::yerAc(depo_, std::min(enFazlaDepo, sikistirilmis * 4 + adim));
    }

    void ekle(std::string_view parca) {
        z_->next_in = reinterpret_cast<uint8_t*>(const_cast<char*>(parca.data()));
        z_->avail_in = static_cast<uint32_t>(parca.size());
        // Until the piece is used up and no more output waits.
        while (sonuc_ == ISAL_DECOMP_OK && z_->block_state != ISAL_BLOCK_FINISH &&
               (z_->avail_in > 0 || z_->avail_out == 0)) {
            if (depo_.size() >= enFazlaDepo) {
                sonuc_ = ISAL_OUT_OVERFLOW;
                break;
            }
            const size_t bas = depo_.size();
            const size_t boy = std::min(adim, enFazlaDepo - bas);
            if (bas + boy > depo_.capacity()) dosya::yerAc(depo_, std::min(enFazlaDepo, 2 * depo_.capacity()));
            depo_.resize(bas + boy);
            z_->next_out = reinterpret_cast<uint8_t*>(depo_.data() + bas);
            z_->avail_out = static_cast<uint32_t>(boy);
            sonuc_ = isal_inflate(z_.get());
            depo_.resize(bas + boy - z_->avail_out);
            if (!olcum_ && depo_.size() >= sqliteBasligi) boyutuOku();
        }
    }

    // The whole store; false when the stream is damaged or did not end.
    bool bitti() const { return sonuc_ == ISAL_DECOMP_OK && z_->block_state == ISAL_BLOCK_FINISH; }
    std::string depo() && { return std::move(depo_); }

private:
    static constexpr size_t adim = size_t{1} << 20;  // output made room for at a time, while it is in cache
    static constexpr size_t sqliteBasligi = 32;

    // The header's page size (1 meaning 65536) and page count. A store
    // compresses a few times over: the count is believed up to sixteen times
    // the compressed size, so that a false one reserves little.
    void boyutuOku() {
        olcum_ = true;
        const auto bayt = [&](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(depo_[i])); };
        size_t sayfa = bayt(16) << 8 | bayt(17);
        if (sayfa == 1) sayfa = 65536;
        const size_t sayfalar = bayt(28) << 24 | bayt(29) << 16 | bayt(30) << 8 | bayt(31);
        const size_t boy = std::min({sayfa * sayfalar, 16 * sikistirilmis_ + adim, enFazlaDepo});
        if (boy > depo_.capacity()) dosya::yerAc(depo_, boy);
    }

    std::unique_ptr<inflate_state> z_;  // large: kept off the stack
    int sonuc_ = ISAL_DECOMP_OK;
    std::string depo_;
    size_t sikistirilmis_;
    bool olcum_ = false;
};

// A protobuf field of the header: its number and, for length-delimited ones, its bytes.
struct Alan {
    uint64_t no = 0, tur = 0;
    std::string_view bayt;
};

// The fields of a protobuf message; none when it does not parse.
std::optional<std::vector<Alan>> alanlar(std::string_view m) {
    std::vector<Alan> sonuc;
    size_t i = 0;
    const auto varint = [&](uint64_t& d) {
        d = 0;
        for (int kaydir = 0; kaydir < 64; kaydir += 7) {
            if (i >= m.size()) return false;
            const auto c = static_cast<unsigned char>(m[i++]);
            d |= static_cast<uint64_t>(c & 0x7f) << kaydir;
            if (!(c & 0x80)) return true;
        }
        return false;
    };
    while (i < m.size()) {
        uint64_t anahtar = 0, d = 0;
        if (!varint(anahtar)) return std::nullopt;
        Alan a{anahtar >> 3, anahtar & 7, {}};
        switch (a.tur) {
            case 0:
                if (!varint(d)) return std::nullopt;
                break;
            case 1: i += 8; break;
            case 5: i += 4; break;
            case 2:
                if (!varint(d) || d > m.size() - i) return std::nullopt;
                a.bayt = m.substr(i, d);
                i += d;
                break;
            default: return std::nullopt;
        }
        if (i > m.size()) return std::nullopt;
        sonuc.push_back(a);
    }
    return sonuc;
}

const Alan* alanBul(const std::vector<Alan>& alanlar, uint64_t no) {
    for (const Alan& a : alanlar)
        if (a.no == no && a.tur == 2) return &a;
    return nullptr;
}

// Where the header keeps the IV: in the data of the end-to-end key (crypt15)
// or in that of the key file (crypt14), each a message of its own. Which of
// the two is there tells which key the backup asks for.
struct IvYeri {
    uint64_t alan, iv;
    bool uctanUca;
};
constexpr IvYeri uctanUcaIv{3, 1, true}, anahtarDosyasiIv{2, 5, false};
constexpr IvYeri ivYerleri[] = {uctanUcaIv, anahtarDosyasiIv};
// The one byte after the header's length that marks a store with a features table.
constexpr char ozellikIsareti = 1;

struct Parcalar {
    std::string_view iv, sifreli, etiket;
    bool uctanUca = false;  // under the end-to-end key, not the key file's
};

// crypt15 and crypt14: the header's length in one byte, the features mark
// when there, the header, then the ciphertext and its tag. The header grows
// with the client's version string and features table, and older clients
// wrote no mark: the IV and the ciphertext lie where the header says.
Parcalar baslikliParcalar(std::string_view d) {
    if (d.size() < 2) throw OkumaHatasi::bozukYedek();
    const auto boy = static_cast<unsigned char>(d[0]);
    const size_t bas = d[1] == ozellikIsareti ? 2 : 1;
    if (d.size() < bas + boy + etiketBoyu) throw OkumaHatasi::bozukYedek();
    const auto ust = alanlar(d.substr(bas, boy));
    if (!ust) throw OkumaHatasi::bozukYedek();
    Parcalar p;
    for (const IvYeri& y : ivYerleri) {
        const Alan* veri = alanBul(*ust, y.alan);
        const auto ic = veri ? alanlar(veri->bayt) : std::nullopt;
        const Alan* iv = ic ? alanBul(*ic, y.iv) : nullptr;
        if (p.iv.empty() && iv && iv->bayt.size() == ivBoyu) p = {iv->bayt, {}, {}, y.uctanUca};
    }
    if (p.iv.empty()) throw OkumaHatasi::bozukYedek();
    std::string_view govde = d.substr(bas + boy);
    // A whole-store backup ends in the MD5 of all before it; a part of a larger one does not.
    if (govde.size() >= 2 * etiketBoyu && md5(d.substr(0, d.size() - 16)) == d.substr(d.size() - 16))
        govde.remove_suffix(16);
    p.sifreli = govde.substr(0, govde.size() - etiketBoyu);
    p.etiket = govde.substr(govde.size() - etiketBoyu);
    return p;
}

Parcalar crypt12Parcalari(std::string_view d) {
    if (d.size() < c12Veri + etiketBoyu + c12Son) throw OkumaHatasi::bozukYedek();
    return {d.substr(c12Iv, ivBoyu), d.substr(c12Veri, d.size() - c12Veri - etiketBoyu - c12Son),
            d.substr(d.size() - etiketBoyu - c12Son, etiketBoyu)};
}

// A length-delimited protobuf field.
std::string alan(uint64_t no, std::string_view bayt) {
    std::string s;
    for (uint64_t v : {no << 3 | 2, uint64_t{bayt.size()}}) {
        for (; v >= 0x80; v >>= 7) s += static_cast<char>((v & 0x7f) | 0x80);
        s += static_cast<char>(v);
    }
    return s += bayt;
}

// The zlib stream of `depo` under `aes` and `iv` behind the header `ust`,
// then the tag and, as a whole-store backup ends, the MD5 of all before.
std::string sifreliYaz(std::string_view depo, std::string_view aes, std::string_view iv, const std::string& ust) {
    uLongf boy = compressBound(depo.size());
    std::string sikistirilmis(boy, '\0');
    if (compress(reinterpret_cast<Bytef*>(sikistirilmis.data()), &boy, reinterpret_cast<const Bytef*>(depo.data()),
                 depo.size()) != Z_OK)
        throw std::bad_alloc();
    sikistirilmis.resize(boy);
    std::string sifreli(sikistirilmis.size(), '\0'), etiket;
    Gcm gcm(true, aes, iv);
    for (size_t i = 0; i < sikistirilmis.size(); i += parcaBoyu)
        gcm.isle(std::string_view(sikistirilmis).substr(i, parcaBoyu), sifreli.data() + i);
    gcm.bitir(etiket);
    std::string d = std::string(1, static_cast<char>(ust.size())) + ozellikIsareti + ust + sifreli + etiket;
    return d + md5(d);
}

}  // namespace

bool sifreliMi(std::string_view ad) {
    return ad.ends_with(".crypt15") || ad.ends_with(".crypt14") || ad.ends_with(".crypt12");
}

std::string coz(std::string_view ad, std::string_view dosya, std::string_view verilen) {
    const auto anahtar = anahtarOku(verilen);
    if (!anahtar) throw OkumaHatasi::yanlisAnahtar();
    const Parcalar p = ad.ends_with(".crypt12") ? crypt12Parcalari(dosya) : baslikliParcalar(dosya);
    // The end-to-end key opens crypt15 only; the key file all.
    if (!p.uctanUca && anahtar->dogrudan.empty()) throw OkumaHatasi::yanlisAnahtar();
    const std::string aes = anahtar->kok.empty() ? anahtar->dogrudan : turet(anahtar->kok);
    // One pass in pieces small enough to stay in cache: each is decrypted and
    // inflated at once, so the compressed plaintext is never held whole.
    // Inflating stops at damage, decrypting does not: a wrong key makes
    // noise of the stream, and the tag is what tells it apart from a damaged store.
    Gcm gcm(false, aes, p.iv);
    Acici acici(p.sifreli.size());
    std::string parca(parcaBoyu, '\0');
    for (size_t i = 0; i < p.sifreli.size(); i += parcaBoyu) {
        const std::string_view girdi = p.sifreli.substr(i, parcaBoyu);
        gcm.isle(girdi, parca.data());
        acici.ekle(std::string_view(parca).substr(0, girdi.size()));
    }
    std::string etiket(p.etiket);
    if (!gcm.bitir(etiket)) throw OkumaHatasi::yanlisAnahtar();
    if (!acici.bitti()) throw OkumaHatasi::bozukYedek();
    std::string depo = std::move(acici).depo();
    if (!depo.starts_with(sqliteBasi)) throw OkumaHatasi::bozukYedek();
    return depo;
}

Yedek yedekYaz(std::string_view depo, std::string_view verilen, std::string_view iv) {
    const auto anahtar = anahtarOku(verilen);
    if (!anahtar || iv.size() != ivBoyu) throw OkumaHatasi::yanlisAnahtar();
    if (!anahtar->kok.empty()) {
        // Key type 1 (end-to-end), then the IV.
        const std::string ust = "\x08\x01" + alan(uctanUcaIv.alan, alan(uctanUcaIv.iv, iv));
        return {"msgstore.db.crypt15", sifreliYaz(depo, turet(anahtar->kok), iv, ust)};
    }
    // Key type 0 (the key file), then what the key file says of itself, the
    // key version as a digit, and the IV.
    const std::string veri = alan(1, verilen.substr(sifreSurumu, 2)) +
                             alan(2, std::string(1, static_cast<char>('0' + verilen[anahtarSurumu]))) +
                             alan(3, verilen.substr(sunucuTuzu, 32)) + alan(4, verilen.substr(googleTuzu, 16)) +
                             alan(anahtarDosyasiIv.iv, iv);
    const std::string ust = std::string("\x08\x00", 2) + alan(anahtarDosyasiIv.alan, veri);
    return {"msgstore.db.crypt14", sifreliYaz(depo, anahtar->dogrudan, iv, ust)};
}

}  // namespace orlivo::whatsAppOkuyucu::android
