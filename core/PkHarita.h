// Map keyed by the client's row numbers (Z_PK). They are small and dense, so
// they index a flat vector; keys far beyond the rows seen so far (odd or
// hostile stores) go to a hash map, which keeps memory bounded.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orlivo {

template <class T>
class PkHarita {
public:
    void koy(int64_t pk, T deger) {
        if (pk >= 0 && pk < duzSiniri()) {
            if (static_cast<size_t>(pk) >= duz_.size()) {
                duz_.resize(static_cast<size_t>(pk) + 1);
                var_.resize(static_cast<size_t>(pk) + 1);
            }
            duz_[pk] = std::move(deger);
            var_[pk] = true;
        } else {
            seyrek_[pk] = std::move(deger);
        }
    }

    // The value of pk, or nullptr.
    T* bul(int64_t pk) { return const_cast<T*>(std::as_const(*this).bul(pk)); }
    const T* bul(int64_t pk) const {
        if (pk >= 0 && static_cast<size_t>(pk) < duz_.size()) return var_[pk] ? &duz_[pk] : nullptr;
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
    int64_t duzSiniri() const { return static_cast<int64_t>(duz_.size()) * 2 + 65536; }

    std::vector<T> duz_;
    std::vector<bool> var_;
    std::unordered_map<int64_t, T> seyrek_;
};

}  // namespace orlivo
