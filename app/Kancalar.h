// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Hooks for scripts, set by environment variables: ORLIVO_GORUNTU grabs the
// window, ORLIVO_OLCUM measures the start. Both do nothing unless set.
#pragma once

class QElapsedTimer;
class QQmlApplicationEngine;
class Uygulama;

void goruntuAyarla(QQmlApplicationEngine& motor);
// `saat` runs from main's start and must outlive the event loop.
void olcumAyarla(QQmlApplicationEngine& motor, Uygulama& uygulama, const QElapsedTimer& saat);
