// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/Model.h"
#include "core/Paralel.h"

using namespace orlivo;

// Fixes how the type numbers of stored messages map to kinds, then how the kinds, the message
// sentinels and Veri behave. Veri is the centre: it takes messages in any order, sorts them by
// chat and time, and keeps for each chat the range of its messages, which the per-chat views rely
// on.
TEST(MesajTuru, WhatsAppTypeTable) {
    using T = MesajTuru;
    // An empty tur means the type is not counted. The negative and the extreme 64-bit values show
    // that any number from a database may be passed.
    const struct {
        int64_t tip;
        std::optional<T> tur;
    } durumlar[] = {{0, T::yazi},      {1, T::foto}, {2, T::video}, {3, T::ses},     {4, T::yazi},
                    {5, T::yazi},      {6, {}},      {7, T::link},  {8, T::belge},   {9, {}},
                    {10, {}},          {11, T::gif}, {12, {}},      {13, {}},        {14, {}},
                    {15, T::cikartma}, {16, {}},     {-1, {}},      {INT64_MIN, {}}, {INT64_MAX, {}}};
    for (const auto& d : durumlar) EXPECT_EQ(mesajTuru::whatsapp(d.tip), d.tur) << d.tip;

    // The counted list is exactly the set of types with a kind.
    std::vector<int> sayilan;
    // The loop goes a little past the table on both sides. The vectors are compared element by
    // element, so sayilanTipler must also be in rising order.
    for (int t = -2; t < 20; ++t)
        if (mesajTuru::whatsapp(t)) sayilan.push_back(t);
    EXPECT_EQ(sayilan, std::vector<int>(std::begin(mesajTuru::sayilanTipler), std::end(mesajTuru::sayilanTipler)));
}

// The raw numbers carry meaning: kinds below 2 are not media and all from 2 upwards are, so
// renumbering a kind or adding one must respect that limit.
TEST(MesajTuru, RawValuesNamesAndMedia) {
    for (MesajTuru t : mesajTuru::allCases) {
        const auto ham = static_cast<unsigned>(t);
        EXPECT_EQ(mesajTuru::hamDegerden(ham), t);
        EXPECT_EQ(mesajTuru::medyaMi(t), ham >= 2);
    }
    EXPECT_FALSE(mesajTuru::hamDegerden(9));
    EXPECT_STREQ(mesajTuru::vakaAdi(MesajTuru::medya), "medya");
    EXPECT_STREQ(mesajTuru::ad(MesajTuru::foto), "Fotoğraf");
    EXPECT_STREQ(mesajTuru::ad(MesajTuru::cikartma), "Çıkartma");
}

// The sender field holds either a person's index or one of two reserved values. Only Mesaj::ben
// counts as sent by the user; an unknown sender does not.
TEST(Mesaj, Sentinels) {
    EXPECT_TRUE((Mesaj{0, Mesaj::ben, 0, MesajTuru::yazi}).bendenMi());
    EXPECT_FALSE((Mesaj{0, Mesaj::bilinmiyor, 0, MesajTuru::yazi}).bendenMi());
}

namespace {
// Makes n groups whose number equals their position, since Veri builds its ranges by position in
// this list.
std::vector<Sohbet> sohbetler(int n) {
    std::vector<Sohbet> s;
    for (int i = 0; i < n; ++i) s.push_back(Sohbet{i, true, "g", std::nullopt, false, {}});
    return s;
}
}  // namespace

TEST(Veri, SortsByChatThenTimeStablyAndBuildsRanges) {
    // Chat 1 has two messages at the same time: they keep their input order
    // (told apart by sender). Chat 7 does not exist and gets no range.
    const std::vector<Mesaj> girdi = {
        {2, 5, 30, MesajTuru::yazi}, {1, 1, 20, MesajTuru::yazi}, {7, 0, 1, MesajTuru::yazi},
        {1, 2, 10, MesajTuru::foto}, {1, 3, 20, MesajTuru::ses},  {2, 6, 5, MesajTuru::yazi},
    };
    const Veri v({}, sohbetler(4), girdi);
    std::vector<std::pair<int32_t, int32_t>> sira;
    for (const Mesaj& m : v.mesajlar()) sira.push_back({m.sohbet, m.gonderen});
    // The message of the unknown chat 7 is not dropped: it stays in the full list, sorted last,
    // outside every range.
    EXPECT_EQ(sira, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {1, 1}, {1, 3}, {2, 6}, {2, 5}, {7, 0}}));
    // Ranges are half open: chat 1 holds positions 0 to 2 as {0, 3} and chat 2 holds 3 and 4 as
    // {3, 5}. A chat without messages has {0, 0}, wherever it stands.
    EXPECT_EQ(v.aralik(), (std::vector<Aralik>{{0, 0}, {0, 3}, {3, 5}, {0, 0}}));
    EXPECT_TRUE(v.mesajlar(0).empty());
    ASSERT_EQ(v.mesajlar(2).size(), 2u);
    EXPECT_EQ(v.mesajlar(2)[0].tarih, 5);
    EXPECT_EQ(v.mesajlar(2).data(), v.mesajlar().data() + 3);  // a view, not a copy
}

// Parts joined in order, on several threads: the order of one stable sort of
// all messages, ties included, in runs long enough for real partitioning.
TEST(Veri, PartsSortLikeOneStableSort) {
    std::vector<std::vector<Mesaj>> parcalar(5);
    std::vector<Mesaj> hepsi;
    for (int32_t i = 0; i < 3000; ++i) {
        // The sender is the running number, so any swap of equal messages shows. With 3 chats and
        // 50 distinct times, 20 messages share each pair of chat and time.
        const Mesaj m{(i * 7) % 3, i, static_cast<double>((i * 7919) % 50), MesajTuru::yazi};
        // Consecutive runs of 600 go to parts 0 to 4: i = 599 gives 2995 / 3000 = 0 and i = 600
        // gives 1. Joined in order, the parts equal hepsi before sorting.
        parcalar[static_cast<size_t>(i) * 5 / 3000].push_back(m);
        hepsi.push_back(m);
    }
    std::stable_sort(hepsi.begin(), hepsi.end(), [](const Mesaj& a, const Mesaj& b) {
        return a.sohbet < b.sohbet || (a.sohbet == b.sohbet && a.tarih < b.tarih);
    });
    paralel::ayarla(4);
    const Veri v = Veri::parcalardan({}, sohbetler(3), std::move(parcalar));
    // The thread setting is shared by the whole program, so it is set back before the checks and
    // does not reach later tests.
    paralel::ayarla(0);
    EXPECT_EQ(v.mesajlar(), hepsi);
    EXPECT_EQ(v.aralik(), (std::vector<Aralik>{{0, 1000}, {1000, 2000}, {2000, 3000}}));
}

TEST(Veri, EmptyMessagesGiveEmptyRanges) {
    const Veri v({}, sohbetler(3), {});
    EXPECT_TRUE(v.mesajlar().empty());
    // Each chat still gets a range, so looking up by chat number works without any messages.
    EXPECT_EQ(v.aralik(), std::vector<Aralik>(3));
}

TEST(Model, EqualityIsMemberwise) {
    const Sohbet a{0, false, "Ali", 3, false, {}};
    Sohbet b = a;
    EXPECT_EQ(a, b);
    // Only the optional person differs now, so the comparison has to look at that field too.
    b.kisi = std::nullopt;
    EXPECT_NE(a, b);
    const Kisi k{1, "90@s.whatsapp.net", "Ali", true};
    EXPECT_NE(k, (Kisi{1, "90@s.whatsapp.net", "Ali", false}));
    EXPECT_EQ(Hedef::kisi(1), Hedef::kisi(1));
    // The same number names a person in one and a group in the other, so the sort of target must
    // be part of the comparison.
    EXPECT_NE(Hedef::kisi(1), Hedef::grup(1));
}
