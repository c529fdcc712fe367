// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one switch between the texts of a macOS build, which speak of "this
// Mac" and its privacy settings, and those of other systems (Linux), where
// the data comes from an iPhone backup or a copied Mac folder.
#pragma once

namespace orlivo::platform {

#ifdef __APPLE__
inline constexpr bool mac = true;
#else
inline constexpr bool mac = false;
#endif

}  // namespace orlivo::platform
