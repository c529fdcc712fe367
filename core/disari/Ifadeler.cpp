// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/disari/Ifadeler.h"

#include <array>
#include <bitset>
#include <string>
#include <unordered_map>

namespace orlivo::disari {

namespace {

using T = MesajTuru;

// A left-out attachment as the phone writes it in place of the file. A
// contact card counts as text, as the client's store counts it; Android's one
// placeholder does not say the kind of media.
struct YerTutucu {
    std::string_view metin;
    MesajTuru tur;
};
// The tables keep their rows as laid out, a language or a case to a line.
// clang-format off
constexpr YerTutucu yerTutucular[] = {
    // English
    {"image omitted", T::foto}, {"video omitted", T::video}, {"audio omitted", T::ses},
    {"sticker omitted", T::cikartma}, {"GIF omitted", T::gif}, {"document omitted", T::belge},
    {"Contact card omitted", T::yazi}, {"<Media omitted>", T::medya},
    // Turkish
    {"görüntü dahil edilmedi", T::foto}, {"video dahil edilmedi", T::video}, {"ses dahil edilmedi", T::ses},
    {"çıkartma dahil edilmedi", T::cikartma}, {"GIF dahil edilmedi", T::gif}, {"belge dahil edilmedi", T::belge},
    {"kişi kartı dahil edilmedi", T::yazi}, {"<Medya dahil edilmedi>", T::medya},
    // German
    {"Bild weggelassen", T::foto}, {"Video weggelassen", T::video}, {"Audio weggelassen", T::ses},
    {"Sticker weggelassen", T::cikartma}, {"GIF weggelassen", T::gif}, {"Dokument weggelassen", T::belge},
    {"Kontaktkarte ausgelassen", T::yazi}, {"<Medien ausgeschlossen>", T::medya},
    // Russian
    {"изображение отсутствует", T::foto}, {"видео отсутствует", T::video}, {"аудиофайл отсутствует", T::ses},
    {"стикер отсутствует", T::cikartma}, {"GIF отсутствует", T::gif}, {"документ отсутствует", T::belge},
    {"карточка контакта отсутствует", T::yazi}, {"<Без медиафайлов>", T::medya},
    // Arabic
    {"تم استبعاد الصورة", T::foto}, {"تم استبعاد الفيديو", T::video}, {"تم استبعاد الصوت", T::ses},
    {"تم استبعاد الملصق", T::cikartma}, {"تم استبعاد صورة GIF", T::gif}, {"تم استبعاد المستند", T::belge},
    {"تم استبعاد بطاقة جهة الاتصال", T::yazi}, {"<تم استبعاد الوسائط>", T::medya},
    // Japanese
    {"画像を省略しました", T::foto}, {"動画を省略しました", T::video}, {"音声を省略しました", T::ses},
    {"スタンプを省略しました", T::cikartma}, {"GIFを省略しました", T::gif}, {"ドキュメントを省略しました", T::belge},
    {"連絡先カードを省略しました", T::yazi}, {"<メディアは含まれていません>", T::medya},
    // Thai
    {"ไม่ได้รวมรูปภาพ", T::foto}, {"ไม่ได้รวมวิดีโอ", T::video}, {"ไม่ได้รวมเสียง", T::ses},
    {"ไม่ได้รวมสติกเกอร์", T::cikartma}, {"ไม่ได้รวม GIF", T::gif}, {"ไม่ได้รวมเอกสาร", T::belge},
    {"ไม่ได้รวมนามบัตร", T::yazi}, {"<ไม่รวมสื่อ>", T::medya},
    // Spanish
    {"imagen omitida", T::foto}, {"video omitido", T::video}, {"audio omitido", T::ses},
    {"sticker omitido", T::cikartma}, {"GIF omitido", T::gif}, {"documento omitido", T::belge},
    {"tarjeta de contacto omitida", T::yazi}, {"<Multimedia omitido>", T::medya},
    // French
    {"image absente", T::foto}, {"vidéo absente", T::video}, {"audio omis", T::ses},
    {"sticker omis", T::cikartma}, {"GIF retiré", T::gif}, {"document omis", T::belge},
    {"fiche contact omise", T::yazi}, {"<Médias omis>", T::medya},
    // Portuguese
    {"imagem ocultada", T::foto}, {"vídeo omitido", T::video}, {"áudio ocultado", T::ses},
    {"figurinha omitida", T::cikartma}, {"documento ocultado", T::belge}, {"<Mídia oculta>", T::medya},
    // Italian
    {"immagine omessa", T::foto}, {"video omesso", T::video}, {"audio omesso", T::ses},
    {"sticker omesso", T::cikartma}, {"GIF omessa", T::gif}, {"documento omesso", T::belge},
    {"<Media omessi>", T::medya},
    // Dutch, Czech, Polish
    {"afbeelding weggelaten", T::foto}, {"<Media weggelaten>", T::medya}, {"<Média vynechány>", T::medya},
    {"<Pominięto multimedia>", T::medya},
};
// clang-format on

// A sender's line that is no message: a deleted message or a call. Compared
// without a final full stop, which some versions write and others do not.
// clang-format off
constexpr std::string_view mesajOlmayanlar[] = {
    "This message was deleted", "You deleted this message", "Missed voice call", "Missed video call",
    "Voice call", "Video call",
    "Bu mesaj silindi", "Bu mesajı sildiniz", "Cevapsız sesli arama", "Cevapsız görüntülü arama",
    "Diese Nachricht wurde gelöscht", "Du hast diese Nachricht gelöscht", "Verpasster Sprachanruf",
    "Verpasster Videoanruf",
    "Данное сообщение удалено", "Вы удалили данное сообщение", "Пропущенный аудиозвонок",
    "Пропущенный видеозвонок",
    "تم حذف هذه الرسالة", "لقد حذفت هذه الرسالة", "مكالمة صوتية فائتة", "مكالمة فيديو فائتة",
    "このメッセージは削除されました", "メッセージを削除しました", "不在着信（音声）", "不在着信（ビデオ）",
    "ข้อความนี้ถูกลบแล้ว", "คุณลบข้อความนี้แล้ว", "สายที่ไม่ได้รับ",
    "Se eliminó este mensaje", "Eliminaste este mensaje", "Llamada perdida",
    "Ce message a été supprimé", "Vous avez supprimé ce message",
    "Mensagem apagada", "Você apagou esta mensagem",
    "Questo messaggio è stato eliminato", "Hai eliminato questo messaggio",
};
// clang-format on

// System lines; '%' stands for any text (a name, a subject). The first row
// that matches decides, so a row about the user stands before the general one.
struct SistemSatiri {
    std::string_view kalip;
    SistemTuru tur;
};
using S = SistemTuru;
// clang-format off
constexpr SistemSatiri sistemSatirlari[] = {
    // English
    {"You created group %", S::katildim}, {"% created group %", S::grup},
    {"% added you", S::katildim}, {"% added %", S::grup},
    {"You left", S::ayrildim}, {"% left", S::grup},
    {"% removed you", S::ayrildim}, {"% removed %", S::grup},
    {"You joined using this group's invite link", S::katildim}, {"% joined using this group's invite link", S::grup},
    {"% changed the subject %", S::grup}, {"% changed this group's icon", S::grup},
    {"% changed the group description", S::grup},
    // Turkish
    {"% grubunu oluşturdunuz", S::katildim}, {"% grubunu oluşturdu", S::grup},
    {"% sizi ekledi", S::katildim}, {"% ekledi", S::grup},
    {"Gruptan çıktınız", S::ayrildim}, {"% gruptan çıktı", S::grup},
    {"% sizi çıkardı", S::ayrildim}, {"% çıkardı", S::grup},
    {"Bu grubun davet bağlantısıyla katıldınız", S::katildim}, {"% davet bağlantısıyla katıldı", S::grup},
    {"% grubun konusunu % olarak değiştirdi", S::grup}, {"% bu grubun simgesini değiştirdi", S::grup},
    // German
    {"Du hast die Gruppe „%“ erstellt", S::katildim}, {"% hat die Gruppe „%“ erstellt", S::grup},
    {"% hat dich hinzugefügt", S::katildim}, {"% hinzugefügt", S::grup},
    {"Du hast die Gruppe verlassen", S::ayrildim}, {"% hat die Gruppe verlassen", S::grup},
    {"% hat dich entfernt", S::ayrildim}, {"% entfernt", S::grup},
    {"% hat den Betreff % geändert", S::grup}, {"% hat das Gruppenbild geändert", S::grup},
    // Russian
    {"Вы создали группу %", S::katildim}, {"% создал(-а) группу %", S::grup},
    {"% добавил(-а) вас", S::katildim}, {"% добавил(-а) %", S::grup}, {"Вы добавили %", S::grup},
    {"Вы вышли из группы", S::ayrildim}, {"% вышел(-ла) из группы", S::grup},
    {"% удалил(-а) вас", S::ayrildim}, {"% удалил(-а) %", S::grup},
    {"% изменил(-а) тему группы %", S::grup}, {"% изменил(-а) изображение группы", S::grup},
    // Arabic
    {"أنشأت المجموعة %", S::katildim}, {"أنشأ % المجموعة %", S::grup},
    {"أضافك %", S::katildim}, {"أضاف %", S::grup},
    {"غادرت", S::ayrildim}, {"غادر %", S::grup},
    {"أزالك %", S::ayrildim}, {"أزال %", S::grup},
    {"غيّر % اسم المجموعة %", S::grup}, {"غيّر % صورة هذه المجموعة", S::grup},
    // Japanese
    {"%がグループ「%」を作成しました", S::grup}, {"グループ「%」を作成しました", S::katildim},
    {"%があなたを追加しました", S::katildim}, {"%が%を追加しました", S::grup},
    {"グループを退出しました", S::ayrildim}, {"%が退出しました", S::grup},
    {"%があなたを削除しました", S::ayrildim}, {"%が%を削除しました", S::grup},
    {"%がグループ名を%に変更しました", S::grup}, {"%がこのグループのアイコンを変更しました", S::grup},
    // Thai
    {"คุณสร้างกลุ่ม %", S::katildim}, {"% สร้างกลุ่ม %", S::grup},
    {"% เพิ่มคุณ", S::katildim}, {"% เพิ่ม %", S::grup},
    {"คุณออกจากกลุ่มแล้ว", S::ayrildim}, {"% ออกจากกลุ่มแล้ว", S::grup},
    {"% ลบคุณออก", S::ayrildim}, {"% ลบ % ออก", S::grup},
    {"% เปลี่ยนชื่อกลุ่มเป็น %", S::grup}, {"% เปลี่ยนไอคอนของกลุ่มนี้", S::grup},
    // Spanish, French
    {"Creaste el grupo %", S::katildim}, {"% creó el grupo %", S::grup},
    {"% te añadió", S::katildim}, {"% añadió a %", S::grup},
    {"Saliste del grupo", S::ayrildim}, {"% salió del grupo", S::grup},
    {"Vous avez créé le groupe %", S::katildim}, {"% a créé le groupe %", S::grup},
    {"% vous a ajouté", S::katildim}, {"% a ajouté %", S::grup},
    {"Vous êtes parti(e)", S::ayrildim}, {"% est parti(e)", S::grup},
};
// clang-format on

constexpr std::string_view isaretler[] = {"\u200E", "\u200F", "\u202A", "\u202C", "\u2068", "\u2069"};

std::string_view isaretsiz(std::string_view s) {
    for (bool degisti = true; degisti;) {
        degisti = false;
        for (std::string_view i : isaretler) {
            if (s.starts_with(i)) s.remove_prefix(i.size()), degisti = true;
            if (s.ends_with(i)) s.remove_suffix(i.size()), degisti = true;
        }
        while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t'))
            s.remove_suffix(1), degisti = true;
    }
    return s;
}

// Whether `metin` fits `kalip`, each '%' standing for at least one byte: the
// literal pieces are found left to right, in one pass.
bool eslesir(std::string_view kalip, std::string_view metin) {
    size_t yuzde = kalip.find('%');
    if (yuzde == std::string_view::npos) return kalip == metin;
    if (!metin.starts_with(kalip.substr(0, yuzde))) return false;
    size_t konum = yuzde;
    kalip.remove_prefix(yuzde + 1);
    while ((yuzde = kalip.find('%')) != std::string_view::npos) {
        const size_t i = metin.find(kalip.substr(0, yuzde), konum + 1);
        if (i == std::string_view::npos) return false;
        konum = i + yuzde;
        kalip.remove_prefix(yuzde + 1);
    }
    return metin.size() >= konum + 1 + kalip.size() && metin.ends_with(kalip);
}

// "<attached: 00000012-PHOTO-2022-03-18-14-56-01.jpg>", the label in the
// phone's language: the kind comes from the file's name, a numbered one.
std::optional<MesajTuru> ekTuru(std::string_view m) {
    if (!m.starts_with('<') || !m.ends_with('>')) return std::nullopt;
    const size_t i = m.find(": ");
    if (i == std::string_view::npos) return std::nullopt;
    const std::string_view ad = m.substr(i + 2, m.size() - i - 3);
    if (ad.size() < 10 || ad[8] != '-') return std::nullopt;
    for (size_t k = 0; k < 8; ++k)
        if (ad[k] < '0' || ad[k] > '9') return std::nullopt;
    // clang-format off
    static constexpr std::pair<std::string_view, MesajTuru> etiketler[] = {
        {"-PHOTO-", T::foto}, {"-VIDEO-", T::video},       {"-AUDIO-", T::ses},
        {"-GIF-", T::gif},    {"-STICKER-", T::cikartma}, {"-STICKERPACK-", T::cikartma}};
    for (const auto& [etiket, tur] : etiketler)
        if (ad.substr(8).starts_with(etiket)) return tur;
    return T::belge;  // documents keep their own names after the number
}

}  // namespace

bool isaretliMi(std::string_view metin) { return metin.starts_with("\u200E"); }

// The first bytes of the phrases of each length: most texts are no phrase,
// and this tells without hashing them.
class Suzgec {
public:
    void ekle(std::string_view s) {
        if (!s.empty() && s.size() < uzunluklar_.size()) uzunluklar_[s.size()].set(static_cast<uint8_t>(s[0]));
    }
    bool olabilir(std::string_view s) const {
        return !s.empty() && s.size() < uzunluklar_.size() && uzunluklar_[s.size()].test(static_cast<uint8_t>(s[0]));
    }

private:
    std::array<std::bitset<256>, 128> uzunluklar_{};
};

std::optional<MesajTuru> icerikTuru(std::string_view metin) {
    struct Tablolar {
        std::unordered_map<std::string_view, MesajTuru> yerler;
        std::unordered_map<std::string_view, bool> olmayanlar;
        Suzgec suzgec;
    };
    // clang-format on
    static const Tablolar t = [] {
        Tablolar t;
        for (const YerTutucu& y : yerTutucular) {
            t.yerler.emplace(y.metin, y.tur);
            t.suzgec.ekle(y.metin);
        }
        for (std::string_view m : mesajOlmayanlar) {
            t.olmayanlar.emplace(m, true);
            t.suzgec.ekle(m);
            t.suzgec.ekle(std::string(m) + ".");
        }
        return t;
    }();
    const bool isaretli = isaretliMi(metin);
    const std::string_view m = isaretsiz(metin);
    if (t.suzgec.olabilir(m)) {
        if (const auto it = t.yerler.find(m); it != t.yerler.end()) return it->second;
        if (t.olmayanlar.contains(m.ends_with('.') ? m.substr(0, m.size() - 1) : m)) return std::nullopt;
    }
    if (const auto ek = ekTuru(m)) return ek;
    if (isaretli) return std::nullopt;  // the iPhone's system lines under the chat's name
    // A shared location is counted as text, as in the client's store.
    if (m.find("maps.google.com/?q=") != std::string_view::npos) return T::yazi;
    if (m.find("https://") != std::string_view::npos || m.find("http://") != std::string_view::npos) return T::link;
    return T::yazi;
}

SistemTuru sistemTuru(std::string_view metin) {
    std::string_view m = isaretsiz(metin);
    // Longer than any system line: no pattern is tried on it.
    if (m.size() > 400) return SistemTuru::diger;
    if (m.ends_with('.')) m.remove_suffix(1);
    for (const SistemSatiri& s : sistemSatirlari)
        if (eslesir(s.kalip, m)) return s.tur;
    return SistemTuru::diger;
}

}  // namespace orlivo::disari
