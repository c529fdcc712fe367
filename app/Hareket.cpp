// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Before Qt, whose `signals` keyword GLib uses as a name.
#ifdef ORLIVO_GSETTINGS
#include <gio/gio.h>
#endif

#include "app/Hareket.h"

#include <QtGlobal>

namespace {

// GNOME's switch, which GTK and most Linux desktops follow for reduced motion.
// A system without the schema has not asked for anything.
bool masaustuAzaltiyor() {
#ifdef ORLIVO_GSETTINGS
    GSettingsSchemaSource* kaynak = g_settings_schema_source_get_default();
    if (!kaynak) return false;
    GSettingsSchema* sema = g_settings_schema_source_lookup(kaynak, "org.gnome.desktop.interface", true);
    if (!sema) return false;
    bool azalt = false;
    if (g_settings_schema_has_key(sema, "enable-animations")) {
        GSettings* ayarlar = g_settings_new_full(sema, nullptr, nullptr);
        azalt = !g_settings_get_boolean(ayarlar, "enable-animations");
        g_object_unref(ayarlar);
    }
    g_settings_schema_unref(sema);
    return azalt;
#else
    return false;
#endif
}

bool& deger() {
    static bool azalt = Hareket::istenmis();
    return azalt;
}

}  // namespace

bool Hareket::istenmis() {
    if (qEnvironmentVariableIsSet("ORLIVO_HAREKETSIZ"))
        return qEnvironmentVariable("ORLIVO_HAREKETSIZ") == QLatin1String("1");
    return masaustuAzaltiyor();
}

bool Hareket::azalt() { return deger(); }

void Hareket::setAzalt(bool azalt) {
    if (deger() == azalt) return;
    deger() = azalt;
    emit azaltDegisti();
}
