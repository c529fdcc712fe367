// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Map keyed by the client's row numbers (Z_PK). They are small and dense, so
// they index a flat vector; keys far beyond the number of entries (odd or
// hostile stores) go to a hash map, so memory stays in proportion to the entries.
#pragma once

#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orlivo {

template <class T>
class PkHarita {
    static_assert(!std::is_same_v<T, bool>, "vector<bool> gives no addresses");

public:
    void koy(int64_t pk, T deger) {
        if (T* var = bul(pk)) {
            *var = std::move(deger);
            return;
        }
        ++adet_;
        if (pk >= 0 && pk < static_cast<int64_t>(adet_) * 2 + 65536) {
            if (static_cast<size_t>(pk) >= duz_.size()) {
                duz_.resize(static_cast<size_t>(pk) + 1);
                var_.resize(static_cast<size_t>(pk) + 1);
            }
            duz_[pk] = std::move(deger);
            var_[pk] = true;
        } else {
            seyrek_.emplace(pk, std::move(deger));
        }
    }

    // The value of pk, or nullptr.
    T* bul(int64_t pk) { return const_cast<T*>(std::as_const(*this).bul(pk)); }
    const T* bul(int64_t pk) const {
        if (pk >= 0 && static_cast<size_t>(pk) < duz_.size() && var_[pk]) return &duz_[pk];
        if (seyrek_.empty()) return nullptr;
        const auto it = seyrek_.find(pk);
        return it == seyrek_.end() ? nullptr : &it->second;
    }

    template <class F>
    void herBiri(F&& f) const {
        for (size_t i = 0; i < duz_.size(); ++i)
            if (var_[i]) f(static_cast<int64_t>(i), duz_[i]);
        for (const auto& [pk, deger] : seyrek_) f(pk, deger);
    }

private:
    std::vector<T> duz_;
    std::vector<bool> var_;
    std::unordered_map<int64_t, T> seyrek_;
    size_t adet_ = 0;
};

}  // namespace orlivo
