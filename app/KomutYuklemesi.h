// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the commands that write a file and exit (--kart, --video) share: the
// data read as the window reads it, and their way of saying why they failed.
#pragma once

#include <QString>

class HikayeModeli;
class Uygulama;

// Prints "orlivo: <metin>" to stderr; returns the commands' failure status, 1.
int komutHatasi(const QString& metin);

// Reads the data, waits for the read and gives `modeli` the year summary;
// false, with the reason told, when the read fails or the year has none.
bool yilOzetiniYukle(Uygulama& uygulama, HikayeModeli& modeli);
