// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Ikonlar.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// Sorted by symbol name.
constexpr Ikonlar::Ikon ikonlar[] = {
    {"arrow.down.message", "move_to_inbox", 0xe168, false},
    {"arrow.down", "arrow_downward", 0xe5db, false},
    {"arrow.forward", "arrow_forward", 0xe5c8, true},
    {"arrow.up", "arrow_upward", 0xe5d8, false},
    {"arrow.up.message", "outbox", 0xef5f, false},
    {"arrow.up.message.fill", "send", 0xe163, true},
    {"arrowshape.turn.up.left.fill", "reply", 0xe15e, true},
    {"bolt", "bolt", 0xea0b, false},
    {"bolt.fill", "bolt", 0xea0b, false},
    {"bubble.left.and.bubble.right", "forum", 0xe0bf, false},
    {"bubble.left.and.bubble.right.fill", "forum", 0xe0bf, false},
    {"bubble.left.and.text.bubble.right.fill", "question_answer", 0xe8af, false},
    {"calendar", "calendar_today", 0xe935, false},
    {"camera.fill", "photo_camera", 0xe412, false},
    {"checkmark", "check", 0xe5ca, false},
    {"chevron.backward", "chevron_left", 0xe5cb, true},
    {"chevron.forward", "chevron_right", 0xe5cc, true},
    {"chevron.right", "chevron_right", 0xe5cc, false},
    {"clock", "schedule", 0xe8b5, false},
    {"clock.fill", "access_time_filled", 0xefd6, false},
    {"doc.fill", "description", 0xe873, false},
    {"ear.fill", "hearing", 0xe023, false},
    {"exclamationmark.triangle", "warning_amber", 0xf083, false},
    {"eye", "visibility", 0xe8f4, false},
    {"eye.fill", "visibility", 0xe8f4, false},
    {"eye.slash.fill", "visibility_off", 0xe8f5, false},
    {"face.smiling.inverse", "emoji_emotions", 0xea22, false},
    {"flag", "flag", 0xe153, false},
    {"flame", "whatshot", 0xe80e, false},
    {"flame.fill", "local_fire_department", 0xef55, false},
    {"lock", "lock", 0xe897, false},
    {"lock.shield", "security", 0xe32a, false},
    {"lock.shield.fill", "security", 0xe32a, false},
    {"magnifyingglass", "search", 0xe8b6, false},
    {"moon.stars.fill", "nights_stay", 0xea46, false},
    {"moon.zzz", "bedtime", 0xef44, false},
    {"moon.zzz.fill", "bedtime", 0xef44, false},
    {"person.2", "people_outline", 0xe7fc, false},
    {"person.2.circle", "supervised_user_circle", 0xe939, false},
    {"person.2.fill", "people", 0xe7fb, false},
    {"person.3", "groups", 0xf233, false},
    {"person.3.fill", "groups", 0xf233, false},
    {"person.crop.circle", "account_circle", 0xe853, false},
    {"person.crop.circle.badge.minus", "person_remove", 0xef66, false},
    {"person.crop.circle.badge.plus", "person_add", 0xe7fe, false},
    {"photo.fill", "photo", 0xe410, false},
    {"photo.on.rectangle.angled", "photo_library", 0xe413, false},
    {"photo.stack", "collections", 0xe3b6, false},
    {"questionmark.folder", "folder_off", 0xeb83, false},
    {"scalemass", "balance", 0xeaf6, false},
    {"sparkle", "star", 0xe838, false},
    {"sparkles", "auto_awesome", 0xe65f, false},
    {"square.and.arrow.up", "ios_share", 0xe6b8, false},
    {"text.bubble.fill", "chat", 0xe0b7, false},
    {"tray", "inbox", 0xe156, false},
    {"video.fill", "videocam", 0xe04b, false},
    {"waveform", "graphic_eq", 0xe1b8, false},
    {"xmark.circle.fill", "cancel", 0xe5c9, false},
};

}  // namespace

// The span points at the constant table itself, which lives as long as the program, so callers may
// keep it but cannot change it.
std::span<const Ikonlar::Ikon> Ikonlar::tablo() { return ikonlar; }

// Scans the table from the top and compares whole names, case included: "bolt" and "bolt.fill" are
// separate rows although they share a glyph. The search does not rely on the sort order, so a
// misplaced row is still found; of two rows with the same name, the first would win. The result
// points into the table and must not be deleted.
const Ikonlar::Ikon* Ikonlar::bul(const QString& sembol) {
    for (const Ikon& i : ikonlar)
        if (sembol == QLatin1String(i.sembol)) return &i;
    // Null means an unknown name; glyph and yonlu both check for it before reading the row.
    return nullptr;
}

// The lambda runs once, on the first call, and its result is kept for the rest of the run, the
// fallback name included. QFontDatabase needs a QGuiApplication, so that must exist before the
// first call.
QString Ikonlar::aile() {
    static const QString ad = [] {
        // On failure this returns -1, for which applicationFontFamilies gives an empty list; the
        // fixed family name is then used instead.
        int no = QFontDatabase::addApplicationFont(QStringLiteral(":/orlivo/yazitipi/MaterialIcons-Regular.ttf"));
        QStringList aileler = QFontDatabase::applicationFontFamilies(no);
        return aileler.isEmpty() ? QStringLiteral("Material Icons") : aileler.first();
    }();
    return ad;
}

// The codes lie in Unicode's private use area, so the text is only meaningful when drawn in the
// family that aile() returns.
QString Ikonlar::glyph(const QString& sembol) {
    const Ikon* i = bul(sembol);
    // One QChar is enough because kod is a char16_t; a code point above 0xffff would need a
    // surrogate pair and a wider field.
    return i ? QString(QChar(i->kod)) : QString();
}

// Only reports the flag; glyph returns the same character for either direction, so mirroring is
// left to the caller. "chevron.forward" and "chevron.right" share code 0xe5cc, but only the first
// is flagged. An unknown name gives false.
bool Ikonlar::yonlu(const QString& sembol) {
    const Ikon* i = bul(sembol);
    return i && i->yonlu;
}
