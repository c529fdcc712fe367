// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Earlier versions of Orlivo read a store with WAL content from a private
// copy, a folder "orlivo-<pid>-XXXXXX" (mode 0700) below the temporary folder,
// holding the user's message texts. A run that was killed left it behind;
// such leftovers are removed at start.
#pragma once

namespace orlivo::ozelKopya {

// Removes the folders of earlier runs whose process no longer exists, below
// TMPDIR, or /tmp when TMPDIR is unset, empty or no folder.
void eskileriTemizle();

}  // namespace orlivo::ozelKopya
