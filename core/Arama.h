// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The period-independent search index: common groups, explore lists, pickers.
#pragma once

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/Model.h"

namespace orlivo {

class Arama {
public:
    struct KisiGruplar {
        int64_t kisi = 0;
        std::vector<int64_t> gruplar;
        bool operator==(const KisiGruplar&) const = default;
    };
    struct KisiOrtak {
        int64_t kisi = 0;
        int64_t ortak = 0;
        bool operator==(const KisiOrtak&) const = default;
    };

    explicit Arama(const Veri& veri);  // veri must outlive the index

    const Veri& veri() const { return *veri_; }
    std::vector<std::unordered_set<int64_t>> gruplari;
    std::vector<int64_t> birebirMesaj;

    std::unordered_set<int64_t> gruplar(size_t kisi, bool ayrildiklarim) const;
    std::vector<int64_t> ortakGruplar(const std::vector<int64_t>& dahil, const std::vector<int64_t>& haric,
                                      bool ayrildiklarim) const;
    std::vector<KisiGruplar> uyelerinDigerOrtakGruplari(size_t grup, bool ayrildiklarim) const;
    std::vector<KisiOrtak> hicYazismadiklarim(int64_t enAz) const;
    std::vector<KisiOrtak> rehberdeOlmayanlar(int64_t enAz) const;
    std::vector<int64_t> kisiBul(const std::string& metin, size_t sinir) const;
    std::vector<int64_t> grupBul(const std::string& metin) const;

    // Turkish folding for searches: tr lower case, accents removed, ı -> i, trimmed.
    static std::string normalle(const std::string& metin);

private:
    const std::unordered_set<int64_t>& gruplariOf(int64_t kisi) const;
    bool etkin(int64_t grup, bool ayrildiklarim) const;  // false for a left group unless they count
    size_t etkinlik(int64_t grup) const;                 // messages of the whole history
    std::vector<KisiOrtak> ortaklar(int64_t enAz, const std::function<bool(size_t)>& kosul) const;

    const Veri* veri_;
    // Names folded once at build time; the pickers search them on every key press.
    std::vector<std::string> kisiAdi_, grupAdi_;
    // Keys of the common name order (siraAdi), also made once; groups by chat index.
    std::vector<std::string> kisiSiraAdi_, grupSiraAdi_;
};

}  // namespace orlivo
