// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// `orlivo --kart FILE.png [--oran 4:5|9:16|1:1]`: loads the data, renders the
// summary card with the story's starting switches and writes it as a PNG of
// 1080 x 1350 (4:5), 1080 x 1920 (9:16) or 1080 x 1080 (1:1).
#pragma once

#include <QString>

#include "app/KartGorseli.h"

class Uygulama;

// 0 on success; otherwise prints why to stderr and returns non-zero.
int kartKomutu(Uygulama& uygulama, const QString& dosya,
               KartGorseli::KartBicimi bicim = KartGorseli::KartBicimi::Gonderi);
