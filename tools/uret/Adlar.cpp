// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/uret/Adlar.h"

namespace uret::adlar {

// Holds the fixed lists of names and short texts that generated data can be put together from.
// They are const objects with external linkage only because the header declares them extern, so it
// must stay included here. They are filled during start-up, so static initialisers in other source
// files must not rely on them.
const std::vector<std::string> ilkAdlar = {
    "Ahmet",   "Ayşegül", "Barış", "Berk",   "Betül", "Cansu", "Cem",   "Çağla", "Derya", "Doğan", "Ebru",  "Ece",
    "Eda",     "Efe",     "Emine", "Ercan",  "Esra",  "Fatih", "Fatma", "Gizem", "Gül",   "Hande", "Hasan", "Hülya",
    "İbrahim", "İpek",    "Kaan",  "Kerem",  "Leyla", "Melek", "Melis", "Murat", "Nazlı", "Nihat", "Onur",  "Özge",
    "Özlem",   "Pınar",   "Rabia", "Serkan", "Sibel", "Sinan", "Şule",  "Tolga", "Tuğba", "Ufuk",  "Ümit",  "Volkan",
    "Yasemin", "Yiğit",   "Zehra", "Şeyma",  "Gökay", "Ilgaz", "Irmak", "Oya",   "Çınar", "Buse",  "Arda",  "Sude"};

// With 60 first names and 30 surnames there are at most 1,800 different pairs; a larger cast has
// to repeat some.
const std::vector<std::string> soyadlar = {"Acar",   "Aksoy",   "Altun", "Aslan", "Avcı",   "Bulut", "Çakır", "Çetin",
                                           "Doğru",  "Erdem",   "Güler", "Güneş", "Işıklı", "Kara",  "Kılıç", "Korkmaz",
                                           "Kurt",   "Özdemir", "Özkan", "Polat", "Sarı",   "Şen",   "Taş",   "Tekin",
                                           "Toprak", "Turan",   "Uysal", "Ünal",  "Yavuz",  "Yüksel"};

// Mixes scripts, writing directions and word counts, and one entry has no space, so splitting at a
// space does not always give two parts.
const std::vector<std::string> yabancilar = {
    "Anna Schmidt",  "Luca Rossi",   "Sophie Martin", "Olivia Brown",   "Nikos Papadopoulos",
    "Yuki Tanaka",   "Ahmad Karimi", "Ivan Petrov",   "Chloé Dubois",   "Mateo Fernández",
    "Лена Смирнова", "محمد علي",     "王芳",          "Sara Lindqvist", "Ömer Faruk Ōta"};

// An entry can be more than one code point, as the red heart is, so add it whole.
const std::vector<std::string> suslemeler = {"🌸", "⚽", "✨", "🎸", "☕", "🐾", "🌙", "❤️", "🚴", "📷"};

const std::vector<std::string> grupAdlari = {
    "Komşular",        "Lise Mezunları 2010",      "Koşu Grubu 🏃",  "Bisiklet Turu",     "Kamp Ekibi ⛺",
    "Veliler 3-B",     "Satranç Kulübü ♟️", "Yazılımcılar",  "Mahalle Dayanışma", "Dağcılar 🏔️",
    "Fotoğraf Gezisi", "Evcil Dostlar 🐶",          "Tiyatro Ekibi", "Gönüllüler",        "Oyun Gecesi 🎲"};

const std::vector<std::string> kisaMetinler = {
    "tamam",          "👍",      "😂😂",          "geliyorum", "neredesin?", "akşam görüşürüz", "olur",
    "teşekkürler 🙏",  "hahaha", "bir bakayım", "yoldayım",  "❤️",     "süper",           "bilmiyorum",
    "aradım açmadın", "ok"};

}  // namespace uret::adlar
