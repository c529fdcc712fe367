// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lines of exported chats as phones in different languages write them: the
// date and time, the sender and the kind, one row per case.
#include <gtest/gtest.h>

#include "core/disari/Ifadeler.h"
#include "core/disari/SatirBasi.h"
#include "core/disari/Tarih.h"

using namespace orlivo;
using namespace orlivo::disari;

namespace {

using T = MesajTuru;

// Each row holds one exported line and everything expected from it. The first test takes a row
// through the chain: satirBasi reads the date, time and start of the body, gunu turns the date
// into a day under a given order, govdeyiAyir splits sender from text, and icerikTuru names the
// kind. The later tests check those steps alone, with sistemTuru for lines without a sender and
// siraBul for finding the order that gunu needs.
struct Satir {
    const char* dil;
    const char* satir;
    // An input to gunu, not a result: one line such as 03/04/2022 cannot show whether the day or
    // the month comes first, so the row has to say.
    Sira sira;
    // The day in Gregorian years whatever calendar the line uses: the Thai row writes 2565 and the
    // Japanese era row R4, and both expect 2022.
    Gun gun;
    // On the 24-hour clock, so 2:56 PM is 14, 56. A line that shows no seconds expects 0.
    int saat, dakika, saniye;
    const char* gonderen;          // "" for a system line
    std::optional<MesajTuru> tur;  // none: no message
};

// The tables keep their rows as laid out, a language or a case to a line.
// clang-format off
const Satir satirlar[] = {
    {"tr iPhone", "[18.03.2022 14:56:01] Ayşe Yılmaz: Selam", Sira::gunAyYil, {2022, 3, 18}, 14, 56, 1, "Ayşe Yılmaz", T::yazi},
    {"tr Android", "18.03.2022 14:56 - Ayşe: <Medya dahil edilmedi>", Sira::gunAyYil, {2022, 3, 18}, 14, 56, 0, "Ayşe", T::medya},
    {"tr iPhone photo", "[18.03.2022 14:56:01] Ayşe: \u200Egörüntü dahil edilmedi", Sira::gunAyYil, {2022, 3, 18}, 14, 56, 1, "Ayşe", T::foto},
    {"en_US iPhone", "[3/18/22, 2:56:01\u202FPM] Ann: \u200Eimage omitted", Sira::ayGunYil, {2022, 3, 18}, 14, 56, 1, "Ann", T::foto},
    {"en_US midnight", "[3/18/22, 12:05:00 AM] Ann: hi", Sira::ayGunYil, {2022, 3, 18}, 0, 5, 0, "Ann", T::yazi},
    {"en_US noon", "3/18/22, 12:05 PM - Ann: hi", Sira::ayGunYil, {2022, 3, 18}, 12, 5, 0, "Ann", T::yazi},
    {"en_US Android", "3/18/22, 2:56\u202Fpm - Ann: <Media omitted>", Sira::ayGunYil, {2022, 3, 18}, 14, 56, 0, "Ann", T::medya},
    {"en_GB Android", "18/03/2022, 14:56 - Ann: https://orlivo.invalid/x", Sira::gunAyYil, {2022, 3, 18}, 14, 56, 0, "Ann", T::link},
    {"en attachment", "[18/03/2022, 14:56:01] Ann: \u200E<attached: 00000012-PHOTO-2022-03-18-14-56-01.jpg>", Sira::gunAyYil, {2022, 3, 18}, 14, 56, 1, "Ann", T::foto},
    {"en voice note", "[18/03/2022, 14:56:01] Ann: \u200E<attached: 00000013-AUDIO-2022-03-18-14-56-01.opus>", Sira::gunAyYil, {2022, 3, 18}, 14, 56, 1, "Ann", T::ses},
    {"en document", "[18/03/2022, 14:56:01] Ann: \u200E<attached: 00000014-Rapor.pdf>", Sira::gunAyYil, {2022, 3, 18}, 14, 56, 1, "Ann", T::belge},
    {"en location", "18/03/2022, 14:56 - Ann: location: https://maps.google.com/?q=41.0,29.0", Sira::gunAyYil, {2022, 3, 18}, 14, 56, 0, "Ann", T::yazi},
    {"en deleted", "18/03/2022, 14:56 - Ann: This message was deleted", Sira::gunAyYil, {2022, 3, 18}, 14, 56, 0, "Ann", std::nullopt},
    {"en iPhone deleted", "[18/03/2022, 14:56:01] Ann: \u200EYou deleted this message.", Sira::gunAyYil, {2022, 3, 18}, 14, 56, 1, "Ann", std::nullopt},
    {"en iPhone call", "[18/03/2022, 14:56:01] Ann: \u200EMissed voice call", Sira::gunAyYil, {2022, 3, 18}, 14, 56, 1, "Ann", std::nullopt},
    {"en system", "18/03/2022, 14:56 - Ann added Bob", Sira::gunAyYil, {2022, 3, 18}, 14, 56, 0, "", std::nullopt},
    {"en number", "18/03/2022, 14:56 - \u202A+90 532 000 00 00\u202C: hi", Sira::gunAyYil, {2022, 3, 18}, 14, 56, 0, "+90 532 000 00 00", T::yazi},
    {"de iPhone", "[18.03.22, 14:56:01] Jörg: \u200EBild weggelassen", Sira::gunAyYil, {2022, 3, 18}, 14, 56, 1, "Jörg", T::foto},
    {"de Android", "18.03.22, 14:56 - Jörg: <Medien ausgeschlossen>", Sira::gunAyYil, {2022, 3, 18}, 14, 56, 0, "Jörg", T::medya},
    {"ru Android", "18.03.2022, 14:56 - Иван: <Без медиафайлов>", Sira::gunAyYil, {2022, 3, 18}, 14, 56, 0, "Иван", T::medya},
    {"ru iPhone", "[18.03.2022, 14:56:01] Иван: \u200Eстикер отсутствует", Sira::gunAyYil, {2022, 3, 18}, 14, 56, 1, "Иван", T::cikartma},
    {"ar Android", "\u0661\u0668\u200F/\u0663\u200F/\u0662\u0660\u0662\u0662\u060C \u0662:\u0665\u0666 \u0645 - أحمد: مرحبا", Sira::gunAyYil, {2022, 3, 18}, 14, 56, 0, "أحمد", T::yazi},
    {"ar morning", "\u0661\u0668\u200F/\u0663\u200F/\u0662\u0660\u0662\u0662\u060C \u0669:\u0660\u0665 \u0635 - أحمد: <تم استبعاد الوسائط>", Sira::gunAyYil, {2022, 3, 18}, 9, 5, 0, "أحمد", T::medya},
    {"ja iPhone", "[2022/03/18 14:56:01] 花子: \u200E画像を省略しました", Sira::yilAyGun, {2022, 3, 18}, 14, 56, 1, "花子", T::foto},
    {"ja era", "[R4/03/18 14:56:01] 花子: こんにちは", Sira::yilAyGun, {2022, 3, 18}, 14, 56, 1, "花子", T::yazi},
    {"ja 12-hour", "2022/03/18 午後2:56 - 花子: こんにちは", Sira::yilAyGun, {2022, 3, 18}, 14, 56, 0, "花子", T::yazi},
    {"th Buddhist", "18/3/2565 14:56 - สมชาย: <ไม่รวมสื่อ>", Sira::gunAyYil, {2022, 3, 18}, 14, 56, 0, "สมชาย", T::medya},
    {"es 12-hour", "18/3/22, 2:56\u00A0p.\u00A0m. - Ana: hola", Sira::gunAyYil, {2022, 3, 18}, 14, 56, 0, "Ana", T::yazi},
    {"ko", "2022. 3. 18. 오후 2:56 - 민수: 안녕", Sira::yilAyGun, {2022, 3, 18}, 14, 56, 0, "민수", T::yazi},
    {"fi dotted time", "18.3.2022 14.56 - Aino: moi", Sira::gunAyYil, {2022, 3, 18}, 14, 56, 0, "Aino", T::yazi},
};
// clang-format on

TEST(DisariSatir, LocalesLayoutsAndKinds) {
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.dil);
        const auto b = satirBasi(s.satir);
        // An assertion and not an expectation, because b is dereferenced below. It leaves the
        // whole test, so rows after a failing one are not run.
        ASSERT_TRUE(b);
        EXPECT_FALSE(b->saatGecersiz);
        // The numbers of the line become a day only here, with the order of the row. The result is
        // empty when they form no real day.
        const auto g = gunu(*b, s.sira);
        ASSERT_TRUE(g);
        EXPECT_EQ(std::tuple(g->yil, g->ay, g->gun), std::tuple(s.gun.yil, s.gun.ay, s.gun.gun));
        // The time is kept as seconds since midnight: 14:56:01 is 50400 + 3360 + 1 = 53761. The
        // two twelve o'clock rows guard the 12-hour rule: 12:05 AM is 300 and 12:05 PM is 43500.
        EXPECT_EQ(b->saniye, s.saat * 3600 + s.dakika * 60 + s.saniye);
        // The header gives the offset at which the body starts, so the rest of the line is cut
        // there. The view points into a string literal of the table and stays valid for the whole
        // loop.
        const Govde govde = govdeyiAyir(std::string_view(s.satir).substr(b->govde));
        // The name is compared after temizAd, since phones can wrap it in invisible direction
        // marks: the "en number" row has U+202A and U+202C around the number and expects the bare
        // number.
        EXPECT_EQ(temizAd(govde.gonderen), s.gonderen);
        // Only a line with a sender is asked for its kind. For "en system" the empty sender is the
        // whole expectation, and the std::nullopt in its row is not compared.
        if (*s.gonderen) {
            // A sender alone does not make a message: the deleted and missed-call rows have one
            // and still expect no kind. A shared location expects yazi although its text holds a
            // web address, while a bare address expects link. For attached files the expected kind
            // differs by file: the .jpg is foto, the .opus ses and the .pdf belge.
            EXPECT_EQ(icerikTuru(govde.metin), s.tur);
        }
    }
}

// Three outcomes are kept apart. A line without a complete header gives no result at all, one with
// an impossible clock gives a result marked saatGecersiz, and one with an impossible day passes
// satirBasi and is turned down only by gunu.
TEST(DisariSatir, LinesThatStartNoMessage) {
    for (const char* s :
         {"ikinci satır", "", "[18.03.2022] yarım", "18/03/2022 - Ann: no time", "18/03/2022, 14:56 Ann: no dash",
          "18/03-2022, 14:56 - Ann: mixed separators", "[18.03.2022, 14:56:01 Ann: no bracket",
          "18/03/2022, 2:56 XM - Ann: unknown marker", "18.3.2022 klo 14.56 - Aino: a word before the time"})
        EXPECT_FALSE(satirBasi(s)) << s;
    // Out-of-range clocks start a message whose time is then dropped.
    for (const char* s : {"[18.03.2022, 25:00:00] A: x", "18/03/2022, 13:00 PM - A: x", "18/03/2022, 14:61 - A: x"}) {
        // Each line breaks the clock in its own way: hour 25, hour 13 together with PM, and minute
        // 61. The header is still recognised in all three.
        const auto b = satirBasi(s);
        ASSERT_TRUE(b) << s;
        EXPECT_TRUE(b->saatGecersiz) << s;
    }
    // The calendar is checked, not just the ranges: 31 is a possible day and 2 a possible month,
    // yet February 2022 has no 31st. Both lines must pass satirBasi, because its result is
    // dereferenced unchecked.
    EXPECT_FALSE(gunu(*satirBasi("31/02/2022, 14:00 - A: x"), Sira::gunAyYil));
    // 2024 is a leap year, so 29 February has to be accepted.
    EXPECT_TRUE(gunu(*satirBasi("29/02/2024, 14:00 - A: x"), Sira::gunAyYil));
}

// The system lines that matter: group events, and the user leaving or joining.
TEST(DisariSatir, SystemLinesByLanguage) {
    using S = SistemTuru;
    // clang-format off
    const std::pair<const char*, S> satirlar[] = {
        {"Messages and calls are end-to-end encrypted. No one outside of this chat, not even WhatsApp, can read or listen to them.", S::diger},
        {"Ann created group \"Family\"", S::grup}, {"Ann added you", S::katildim}, {"You left", S::ayrildim},
        {"\u200EYou left.", S::ayrildim}, {"Ann left", S::grup}, {"Ann removed you", S::ayrildim},
        {"Ann changed this group's icon", S::grup}, {"Your security code with Ann changed. Tap to learn more.", S::diger},
        {"Gruptan çıktınız", S::ayrildim}, {"Ayşe sizi ekledi", S::katildim}, {"Ayşe gruptan çıktı", S::grup},
        {"Du hast die Gruppe verlassen.", S::ayrildim}, {"Jörg hat dich hinzugefügt", S::katildim},
        {"Вы вышли из группы", S::ayrildim}, {"Иван добавил(-а) вас", S::katildim},
        {"غادرت", S::ayrildim}, {"أضافك أحمد", S::katildim},
        {"グループを退出しました", S::ayrildim}, {"花子があなたを追加しました", S::katildim},
        {"คุณออกจากกลุ่มแล้ว", S::ayrildim}, {"สมชาย เพิ่มคุณ", S::katildim},
        {"Saliste del grupo", S::ayrildim}, {"Vous êtes parti(e)", S::ayrildim},
    };
    // clang-format on
    for (const auto& [metin, tur] : satirlar) EXPECT_EQ(sistemTuru(metin), tur) << metin;
    // The ending is that of "Ann left", which is S::grup in the table, but a line of 100005 bytes
    // is expected to fall to S::diger.
    EXPECT_EQ(sistemTuru(std::string(100000, 'a') + " left"), S::diger);
}

// The placeholders of left-out media in each language of the table.
TEST(DisariSatir, MediaPlaceholdersByLanguage) {
    // clang-format off
    const std::pair<const char*, MesajTuru> satirlar[] = {
        {"\u200Evideo omitted", T::video}, {"\u200EGIF omitted", T::gif}, {"\u200Edocument omitted", T::belge},
        {"\u200EContact card omitted", T::yazi}, {"\u200Esticker omitted", T::cikartma},
        {"\u200Eses dahil edilmedi", T::ses}, {"\u200Eçıkartma dahil edilmedi", T::cikartma},
        {"\u200EVideo weggelassen", T::video}, {"\u200EAudio weggelassen", T::ses},
        {"\u200Eвидео отсутствует", T::video}, {"\u200Eتم استبعاد الفيديو", T::video}, {"\u200E動画を省略しました", T::video},
        {"\u200Eไม่ได้รวมวิดีโอ", T::video}, {"<Média vynechány>", T::medya}, {"<Multimedia omitido>", T::medya},
        {"<Médias omis>", T::medya}, {"<Mídia oculta>", T::medya}, {"<Media omessi>", T::medya},
    };
    // clang-format on
    for (const auto& [metin, tur] : satirlar) EXPECT_EQ(icerikTuru(metin), tur) << metin;
    // A marked text that is no placeholder is a system line, not a message.
    EXPECT_EQ(icerikTuru("\u200EAnn changed the subject to \"x\""), std::nullopt);
}

// The day and the month are told apart by the values of the whole file, and
// failing that by the order of its messages.
TEST(DisariSatir, DateOrderPerFile) {
    // Parses every line and hands all headers to siraBul in file order, which matters because the
    // order of messages is itself evidence. The lines must have valid headers, as each result is
    // dereferenced unchecked.
    const auto sira = [](std::initializer_list<const char*> satirlar) {
        std::vector<SatirBasi> b;
        for (const char* s : satirlar) b.push_back(*satirBasi(s));
        return siraBul(b);
    };
    // 18 cannot be a month, so the first place is the day. That one line also settles 03/04, which
    // alone could be read either way.
    EXPECT_EQ(sira({"03/04/2022, 10:00 - A: x", "18/04/2022, 10:00 - A: x"}), Sira::gunAyYil);
    // The mirror case: 18 stands in the second place, so the month comes first.
    EXPECT_EQ(sira({"03/04/2022, 10:00 - A: x", "04/18/2022, 10:00 - A: x"}), Sira::ayGunYil);
    // A year in the first place decides the order by itself, so one line is enough.
    EXPECT_EQ(sira({"[2022/04/03 10:00:00] A: x"}), Sira::yilAyGun);
    // 3 April, then 4 March, would go back in time: day first.
    EXPECT_EQ(sira({"04/03/2022, 10:00 - A: x", "05/03/2022, 10:00 - A: x", "03/04/2022, 10:00 - A: x"}),
              Sira::gunAyYil);
    // Read month first, these are 4 March, 5 March and 3 April, in rising order. Read day first,
    // they would be 3 April, 3 May and 4 March, a step back in time.
    EXPECT_EQ(sira({"03/04/2022, 10:00 - A: x", "03/05/2022, 10:00 - A: x", "04/03/2022, 10:00 - A: x"}),
              Sira::ayGunYil);
    // Nothing tells: the same day and month, or one line.
    EXPECT_EQ(sira({"03/03/2022, 10:00 - A: x", "03/03/2022, 11:00 - A: x"}), std::nullopt);
    // Both numbers could be a month and there is no second message to compare with. The answer
    // stays empty, and no order is assumed.
    EXPECT_EQ(sira({"03/04/2022, 10:00 - A: x"}), std::nullopt);
}

}  // namespace
