// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// `orlivo --video FILE.mp4`: loads the data and writes the recap story as a
// 9:16 H.264 video, as the card page's "save video" does.
#pragma once

#include <QString>

class Uygulama;

// 0 on success; otherwise prints why to stderr and returns non-zero.
// `sayfaSuresi` is how long a page stays, in milliseconds.
int videoKomutu(Uygulama& uygulama, const QString& dosya, int sayfaSuresi = 2500);
