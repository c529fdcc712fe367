// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One table of a store read on several connections at once, in key ranges,
// every connection in the snapshot of the main connection's read transaction.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/SQLite.h"

namespace orlivo {

class ParalelTarama {
public:
    // Starts the read transaction of `ana`, which lasts until this object ends,
    // and opens up to iplik - 1 more connections to the same file in the same
    // snapshot; fewer when the table is small or no common snapshot can be had.
    // Throws OkumaHatasi when `ana` cannot read.
    ParalelTarama(const SaltOkunurDB& ana, const std::string& tablo, int iplik);
    ~ParalelTarama();
    ParalelTarama(const ParalelTarama&) = delete;
    ParalelTarama& operator=(const ParalelTarama&) = delete;

    size_t baglantiSayisi() const { return 1 + yardimcilar_.size(); }

    using Aralik = std::pair<int64_t, int64_t>;  // rowids, both ends included

    // Reads `sutunlar` of every row of the table, ranges on all connections at
    // once: hazirla(araliklar) is called first with the ranges, then her(i, iplik, satir)
    // for every row of range i, in row order within the range, on thread `iplik`
    // (below baglantiSayisi()), never for one range on two threads. Each thread
    // takes its ranges in ascending order. Ranges ascend: range i's rows all come
    // before range i + 1's in the table's own order. Closes the extra connections.
    void tara(const std::string& sutunlar, const std::function<void(const std::vector<Aralik>&)>& hazirla,
              const std::function<void(size_t, size_t, const SaltOkunurDB::Satir&)>& her);

    // The rowid ranges, for one connection or for several (a few per connection,
    // with key gaps dropped so that they hold about equal numbers of rows).
    std::vector<Aralik> araliklar() const;

private:
    void anlikGoruntu(size_t yardimci);
    void sinirlariBul();

    const SaltOkunurDB& ana_;
    std::string tablo_;
    bool wal_ = false;
    bool rowidVar_ = true;  // a WITHOUT ROWID table is read in one piece
    bool bos_ = false;      // no rows
    int64_t enAz_ = 0, enCok_ = 0;
    std::vector<SaltOkunurDB> yardimcilar_;
};

}  // namespace orlivo
