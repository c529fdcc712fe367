// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/uret/DisaAktarimYazici.h"

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include "tools/uret/Adlar.h"

namespace uret {

namespace {

// How a phone in one language and region writes an export.
struct Yerel {
    // The name yerelBul compares with, letter for letter.
    const char* ad;
    const char* tarih;     // d dd M MM yy yyyy and the separators between them
    const char* ara;       // between the date and the time
    const char* ogleOnce;  // the 12-hour markers; null for a 24-hour clock
    const char* ogleSonra;
    bool arapRakam;    // Arabic-Indic digits, each date part followed by U+200F
    // Added where the pattern spells out the year; a two-digit year is written without it.
    int yilFarki;      // the Buddhist calendar's 543
    const char* onek;  // before the chat's name in the file name
    // The iPhone names each kind of media it leaves out, while Android writes medya for all of
    // them. The contact card text is likewise used only by the iPhone layout.
    const char *foto, *video, *ses, *cikartma, *gif, *belge, *kart, *medya;
    const char *sifreleme, *grupKurdu, *ekledi, *ayrildim, *silindi;  // %1, %2: a name, the group
};

// The tables keep their rows as laid out, a language or a case to a line.
// clang-format off
const Yerel yereller[] = {
    {"tr_TR", "dd.MM.yyyy", " ", nullptr, nullptr, false, 0, "WhatsApp Sohbeti - ",
     "görüntü dahil edilmedi", "video dahil edilmedi", "ses dahil edilmedi", "çıkartma dahil edilmedi",
     "GIF dahil edilmedi", "belge dahil edilmedi", "kişi kartı dahil edilmedi", "<Medya dahil edilmedi>",
     "Mesajlar ve aramalar uçtan uca şifrelidir. WhatsApp dahil olmak üzere bu sohbetin dışında bulunan hiç kimse "
     "onları okuyamaz ve dinleyemez.",
     "%1, \"%2\" grubunu oluşturdu", "%1 sizi ekledi", "Gruptan çıktınız", "Bu mesaj silindi"},
    {"en_US", "M/d/yy", ", ", "AM", "PM", false, 0, "WhatsApp Chat with ",
     "image omitted", "video omitted", "audio omitted", "sticker omitted", "GIF omitted", "document omitted",
     "Contact card omitted", "<Media omitted>",
     "Messages and calls are end-to-end encrypted. No one outside of this chat, not even WhatsApp, can read or "
     "listen to them.",
     "%1 created group \"%2\"", "%1 added you", "You left", "This message was deleted"},
    {"en_GB", "dd/MM/yyyy", ", ", nullptr, nullptr, false, 0, "WhatsApp Chat with ",
     "image omitted", "video omitted", "audio omitted", "sticker omitted", "GIF omitted", "document omitted",
     "Contact card omitted", "<Media omitted>",
     "Messages and calls are end-to-end encrypted. No one outside of this chat, not even WhatsApp, can read or "
     "listen to them.",
     "%1 created group \"%2\"", "%1 added you", "You left", "This message was deleted"},
    {"de_DE", "dd.MM.yy", ", ", nullptr, nullptr, false, 0, "WhatsApp Chat mit ",
     "Bild weggelassen", "Video weggelassen", "Audio weggelassen", "Sticker weggelassen", "GIF weggelassen",
     "Dokument weggelassen", "Kontaktkarte ausgelassen", "<Medien ausgeschlossen>",
     "Nachrichten und Anrufe sind Ende-zu-Ende-verschlüsselt. Niemand außerhalb dieses Chats kann sie lesen oder "
     "anhören, nicht einmal WhatsApp.",
     "%1 hat die Gruppe „%2“ erstellt", "%1 hat dich hinzugefügt", "Du hast die Gruppe verlassen.",
     "Diese Nachricht wurde gelöscht."},
    {"ru_RU", "dd.MM.yyyy", ", ", nullptr, nullptr, false, 0, "Чат WhatsApp с ",
     "изображение отсутствует", "видео отсутствует", "аудиофайл отсутствует", "стикер отсутствует",
     "GIF отсутствует", "документ отсутствует", "карточка контакта отсутствует", "<Без медиафайлов>",
     "Сообщения и звонки защищены сквозным шифрованием. Третьи лица, включая WhatsApp, не могут прочитать или "
     "прослушать их.",
     "%1 создал(-а) группу «%2»", "%1 добавил(-а) вас", "Вы вышли из группы", "Данное сообщение удалено"},
    {"ar_SA", "d/M/yyyy", "، ", "ص", "م", true, 0, "دردشة WhatsApp مع ",
     "تم استبعاد الصورة", "تم استبعاد الفيديو", "تم استبعاد الصوت", "تم استبعاد الملصق", "تم استبعاد صورة GIF",
     "تم استبعاد المستند", "تم استبعاد بطاقة جهة الاتصال", "<تم استبعاد الوسائط>",
     "الرسائل والمكالمات مشفرة تماماً بين الطرفين. لا يمكن لأحد خارج هذه الدردشة قراءتها أو الاستماع إليها.",
     "أنشأ %1 المجموعة \"%2\"", "أضافك %1", "غادرت", "تم حذف هذه الرسالة"},
    {"ja_JP", "yyyy/MM/dd", " ", nullptr, nullptr, false, 0, "WhatsApp チャット - ",
     "画像を省略しました", "動画を省略しました", "音声を省略しました", "スタンプを省略しました", "GIFを省略しました",
     "ドキュメントを省略しました", "連絡先カードを省略しました", "<メディアは含まれていません>",
     "メッセージと通話はエンドツーエンドで暗号化されています。WhatsAppを含め、このチャットの外部の人は誰も"
     "内容を読んだり聞いたりすることはできません。",
     "%1がグループ「%2」を作成しました", "%1があなたを追加しました", "グループを退出しました",
     "このメッセージは削除されました"},
    {"th_TH", "d/M/yyyy", " ", nullptr, nullptr, false, 543, "แชท WhatsApp กับ ",
     "ไม่ได้รวมรูปภาพ", "ไม่ได้รวมวิดีโอ", "ไม่ได้รวมเสียง", "ไม่ได้รวมสติกเกอร์", "ไม่ได้รวม GIF", "ไม่ได้รวมเอกสาร",
     "ไม่ได้รวมนามบัตร", "<ไม่รวมสื่อ>",
     "ข้อความและการโทรได้รับการเข้ารหัสตั้งแต่ต้นทางถึงปลายทาง ไม่มีบุคคลภายนอกแชทนี้ แม้แต่ WhatsApp ที่จะอ่านหรือฟังได้",
     "%1 สร้างกลุ่ม \"%2\"", "%1 เพิ่มคุณ", "คุณออกจากกลุ่มแล้ว", "ข้อความนี้ถูกลบแล้ว"},
};
// clang-format on

// The user's own name in their exports.
const std::string benimAdim = "Ben (Orlivo)";
// The store keeps a few group messages without their sender; the phone
// knows them, the export gives them this sender.
const std::string bilinmeyenAdi = "~ Bilinmeyen";

// The result points into the table, which lives as long as the program, so it can be kept. An
// unknown name gives null, which yerelVar reports as false and disaAktarimYaz turns into an
// exception.
const Yerel* yerelBul(const std::string& ad) {
    for (const Yerel& y : yereller)
        if (ad == y.ad) return &y;
    return nullptr;
}

// Replaces the first %1 and then the first %2. The pattern "%1 hat die Gruppe „%2“ erstellt" with
// "Ali" and "Okul" becomes "Ali hat die Gruppe „Okul“ erstellt". A pattern without %2 is left
// alone by the second step, so callers may omit that argument.
std::string yerine(std::string s, const std::string& bir, const std::string& iki = {}) {
    for (const auto& [yer, deger] : {std::pair<std::string, std::string>{"%1", bir}, {"%2", iki}})
        if (const size_t i = s.find(yer); i != std::string::npos) s.replace(i, 2, deger);
    return s;
}

// Renders chats as export text. One writer serves a whole run, because the attachment counter
// continues from one chat to the next. It holds references, so the world, the locale row and the
// generator must outlive it.
class Yazici {
public:
    Yazici(const Dunya& d, DisaAktarimDuzeni duzen, const Yerel& y, Zar& zar)
        : d_(d), duzen_(duzen), y_(y), zar_(zar) {}

    // The name the phone shows: the contact's, else the number, else the profile name.
    std::string kisiAdi(int k) const {
        const Kisi& p = d_.kisiler[static_cast<size_t>(k)];
        if (p.rehberde) return p.ad;
        // The number is grouped as two digits, three digits and the rest: "90555123" becomes "+90
        // 555 123". Fewer than five digits would make substr throw.
        if (!p.telefon.empty())
            return "+" + p.telefon.substr(0, 2) + " " + p.telefon.substr(2, 3) + " " + p.telefon.substr(5);
        return "~ " + (p.profilAdi.empty() ? p.ad : p.profilAdi);
    }

    std::string gonderenAdi(const Sohbet& s, int32_t gonderen) const {
        // The negative codes must be dealt with before the position is cast to size_t below, where
        // they would turn into huge numbers. Messages from the user's other device carry the
        // user's name too.
        if (gonderen == gonderen::ben || gonderen == gonderen::digerCihazim) return benimAdim;
        if (gonderen == gonderen::bilinmeyen) return bilinmeyenAdi;
        if (!s.grup()) return kisiAdi(s.kisi);
        // A position beyond the member list is shown as an unknown sender instead of reading past
        // the end.
        if (static_cast<size_t>(gonderen) >= s.uyeler.size()) return bilinmeyenAdi;
        return kisiAdi(s.uyeler[static_cast<size_t>(gonderen)].kisi);
    }

    // Pads with zeros to the given width and then, for Arabic, swaps each digit. The value must
    // not be negative, since a minus sign has no place in the digit arithmetic. With width 2, 7
    // becomes "07" and then U+0660 U+0667 followed by U+200F.
    std::string sayi(int n, int basamak) const {
        std::string s = std::to_string(n);
        while (static_cast<int>(s.size()) < basamak) s.insert(s.begin(), '0');
        if (!y_.arapRakam) return s;
        std::string a;
        // In UTF-8 these digits are the byte D9 followed by A0 to A9, so adding the digit to A0
        // gives the second byte.
        for (char c : s) a += std::string("\xD9") + static_cast<char>(0xA0 + (c - '0'));  // U+0660 + digit
        return a + "\u200F";
    }

    std::string damga(double an) const {
        // Rounds down, so a fraction never pushes the stamp into the next second. The conversion
        // uses the time zone of the running process, and the same messages give other stamps under
        // another zone.
        const time_t t = static_cast<time_t>(std::floor(an));
        std::tm z{};
        localtime_r(&t, &z);
        std::string s;
        // Takes the pattern in runs of one repeated character: the letter picks the date part and
        // the length of the run its width. Other characters are copied. For 5 March 2024,
        // "d/M/yyyy" gives 5/3/2024, and 5/3/2567 with 543 added to the year.
        for (const char* p = y_.tarih; *p;) {
            int n = 0;
            const char c = *p;
            while (p[n] == c) ++n;
            if (c == 'd') s += sayi(z.tm_mday, n);
            else if (c == 'M') s += sayi(z.tm_mon + 1, n);
            else if (c == 'y') s += sayi(n == 2 ? z.tm_year % 100 : z.tm_year + 1900 + y_.yilFarki, n);
            else s.append(p, static_cast<size_t>(n));
            p += n;
        }
        s += y_.ara;
        int saat = z.tm_hour;
        // On a 12-hour clock both 0 and 12 show as 12, and 13 shows as 1. Such hours are not
        // padded, while 24-hour ones have two digits.
        if (y_.ogleOnce) saat = saat % 12 == 0 ? 12 : saat % 12;
        s += sayi(saat, y_.ogleOnce ? 1 : 2) + ":" + sayi(z.tm_min, 2);
        if (duzen_ == DisaAktarimDuzeni::ios) s += ":" + sayi(z.tm_sec, 2);
        if (y_.ogleOnce) s += std::string("\u202F") + (z.tm_hour < 12 ? y_.ogleOnce : y_.ogleSonra);
        // At 13:07:09 on 5 March 2024 the en_US row gives "[3/5/24, 1:07:09 PM] " for the iPhone
        // and "3/5/24, 1:07 PM - " for Android, with U+202F before the marker.
        return duzen_ == DisaAktarimDuzeni::ios ? "[" + s + "] " : s + " - ";
    }

    // Builds the name of an attachment from the running number and the message's time, converted
    // as in damga so that both agree. It is a mention in the text and nothing more: zipYaz puts no
    // media into the archive.
    std::string ek(double an, const char* etiket, const char* uzanti) const {
        const time_t t = static_cast<time_t>(std::floor(an));
        std::tm z{};
        localtime_r(&t, &z);
        char ad[96];
        std::snprintf(ad, sizeof ad, "<attached: %08d-%s-%04d-%02d-%02d-%02d-%02d-%02d.%s>", ++ekNo_, etiket,
                      z.tm_year + 1900, z.tm_mon + 1, z.tm_mday, z.tm_hour, z.tm_min, z.tm_sec, uzanti);
        return ad;
    }

    // What a counted message shows; the iPhone marks placeholders with U+200E.
    std::string metin(const Olay& o) {
        const bool ios = duzen_ == DisaAktarimDuzeni::ios;
        // On the iPhone about three in ten media messages name an attachment and the others say
        // that it was left out. A null label, as for documents, rules out the attachment. Android
        // returns before any draw, so the two layouts use up the generator differently.
        const auto yer = [&](const char* ad, const char* etiket, const char* uzanti) -> std::string {
            if (!ios) return y_.medya;
            return "\u200E" + (etiket && zar_.olasilik(0.3) ? ek(o.tarih, etiket, uzanti) : std::string(ad));
        };
        // The types handled here must match the cases that sohbetMetni sends on; one that is
        // missing would be written as ordinary text.
        switch (o.tip) {
            case 1: return yer(y_.foto, "PHOTO", "jpg");
            case 2: return yer(y_.video, "VIDEO", "mp4");
            case 3: return yer(y_.ses, "AUDIO", "opus");
            case 4: return ios ? "\u200E" + std::string(y_.kart) : "Kişi.vcf";
            case 5: return "location: https://maps.google.com/?q=41.0" + std::to_string(zar_.tamsayi(10, 99)) + ",28.9";
            case 7: return "https://orlivo.invalid/" + std::to_string(zar_.tamsayi(1, 999));
            case 8: return yer(y_.belge, nullptr, nullptr);
            case 11: return yer(y_.gif, "GIF", "mp4");
            case 15: return yer(y_.cikartma, "STICKER", "webp");
            default: {
                std::string m = zar_.sec(adlar::kisaMetinler);
                // One text in ten has a second line, which carries no stamp or sender of its own,
                // so a reader must attach it to the message above. Its line break is the one son
                // gives for the layout.
                if (zar_.olasilik(0.1)) m += std::string(ios ? "\r\n" : "\n") + zar_.sec(adlar::kisaMetinler);
                return m;
            }
        }
    }

    // A line the app writes: without a sender on Android, under the chat's name on the iPhone.
    void sistem(std::string& cikti, double an, const std::string& sohbetAdi, const std::string& metin) const {
        cikti += damga(an);
        if (duzen_ == DisaAktarimDuzeni::ios) cikti += sohbetAdi + ": \u200E";
        cikti += metin + son();
    }

    std::string son() const { return duzen_ == DisaAktarimDuzeni::ios ? "\r\n" : "\n"; }

    std::string sohbetMetni(const Sohbet& s, const std::string& ad, const std::vector<const Olay*>& olaylar) {
        std::string c;
        // A chat without messages gives an empty text, and disaAktarimYaz still writes its file.
        if (olaylar.empty()) return c;
        sistem(c, olaylar.front()->tarih, ad, y_.sifreleme);
        bool kuruldu = false;
        for (const Olay* o : olaylar) {
            if (o->tarihsiz) continue;
            switch (o->tip) {
                case 6: {  // a group event
                    // Negative sender codes are raised to 0, so a group event names the first
                    // member, not the user or the unknown sender.
                    const std::string kim = gonderenAdi(s, std::max(o->gonderen, 0));
                    // The first event of a group is told as its creation and each later one as the
                    // user being added.
                    sistem(c, o->tarih, ad, kuruldu ? yerine(y_.ekledi, kim) : yerine(y_.grupKurdu, kim, ad));
                    kuruldu = true;
                    break;
                }
                case 10: sistem(c, o->tarih, ad, y_.sifreleme); break;
                case 14:  // a deleted message
                    c += damga(o->tarih) + gonderenAdi(s, o->gonderen) + ": " +
                         (duzen_ == DisaAktarimDuzeni::ios ? "\u200E" : "") + y_.silindi + son();
                    break;
                case 0:
                case 1:
                case 2:
                case 3:
                case 4:
                case 5:
                case 7:
                case 8:
                case 11:
                case 15: c += damga(o->tarih) + gonderenAdi(s, o->gonderen) + ": " + metin(*o) + son(); break;
                default: break;  // rows the client keeps that no export shows
            }
        }
        // Placed one minute after the last message, so the farewell stays at the end of the
        // export.
        if (s.grup() && (s.durum == 5 || !s.benAktifim)) sistem(c, olaylar.back()->tarih + 60, ad, y_.ayrildim);
        return c;
    }

private:
    const Dunya& d_;
    DisaAktarimDuzeni duzen_;
    const Yerel& y_;
    Zar& zar_;
    // Counts attachments across all chats of the run. It is mutable because ek is const and still
    // has to move it on.
    mutable int ekNo_ = 0;
};

// An archive that already exists under this name is emptied first, and the text becomes its single
// entry.
void zipYaz(const std::filesystem::path& yol, const std::string& metin) {
    int hata = 0;
    zip_t* z = zip_open(yol.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &hata);
    if (!z) throw std::runtime_error("zip açılamadı: " + yol.string());
    // The final 0 tells libzip not to free the buffer, which still belongs to the caller. The data
    // is read when the archive is closed, so metin must stay unchanged until then.
    zip_source_t* kaynak = zip_source_buffer(z, metin.data(), metin.size(), 0);
    if (!kaynak || zip_file_add(z, "_chat.txt", kaynak, ZIP_FL_ENC_UTF_8) < 0) {
        // The archive takes over the source only when adding succeeds; after a failure it has to
        // be freed here.
        if (kaynak) zip_source_free(kaynak);
        zip_discard(z);
        throw std::runtime_error("zip yazılamadı: " + yol.string());
    }
    if (zip_close(z) != 0) {
        // A failed zip_close leaves the archive open, so it must be discarded to release it.
        zip_discard(z);
        throw std::runtime_error("zip yazılamadı: " + yol.string());
    }
}

}  // namespace

bool yerelVar(const std::string& yerel) { return yerelBul(yerel) != nullptr; }

void disaAktarimYaz(const std::string& klasor, const Dunya& dunya, const std::vector<Olay>& olaylar,
                    DisaAktarimDuzeni duzen, const std::string& yerel, Zar& zar) {
    namespace fs = std::filesystem;
    // Checked before the folder is created, so an unknown locale leaves no trace on disk.
    const Yerel* y = yerelBul(yerel);
    if (!y) throw std::runtime_error("bilinmeyen yerel: " + yerel);
    Yazici yazici(dunya, duzen, *y, zar);
    // Sorts the messages into one list per chat, keeping their time order. The lists hold pointers
    // into olaylar, and each message's chat index must lie within the world's chats.
    std::vector<std::vector<const Olay*>> sohbetOlaylari(dunya.sohbetler.size());
    for (const Olay& o : olaylar) sohbetOlaylari[static_cast<size_t>(o.sohbet)].push_back(&o);
    fs::create_directories(klasor);
    std::set<std::string> kullanilan;
    for (size_t i = 0; i < dunya.sohbetler.size(); ++i) {
        const Sohbet& s = dunya.sohbetler[i];
        // Only chats the phone has: no removed ones, no broadcast, status or channel.
        if (s.kaldirildi || s.kendim || !(s.grup() || s.tur == Sohbet::Tur::birebir)) continue;
        // A group without a name is called "Grup"; a one-to-one chat goes by the name the phone
        // shows for the partner.
        std::string ad = s.grup() ? (s.ad.empty() ? "Grup" : s.ad) : yazici.kisiAdi(s.kisi);
        for (char& c : ad)
            if (c == '/') c = '_';
        // Two groups of one name would be taken for two exports of one chat.
        for (int n = 2; !kullanilan.insert(ad).second; ++n)
            ad = ad.substr(0, ad.rfind(" #")) + " #" + std::to_string(n);
        // The name is final by now, so a second group called "Okul" appears as "Okul #2" both in
        // the file name and inside the text, and a third as "Okul #3".
        const std::string metin = yazici.sohbetMetni(s, ad, sohbetOlaylari[i]);
        if (duzen == DisaAktarimDuzeni::ios) {
            // The iPhone file name has the same English prefix for every locale; only Android uses
            // the locale's onek.
            zipYaz(fs::path(klasor) / (std::string("WhatsApp Chat - ") + ad + ".zip"), metin);
        } else {
            std::ofstream f(fs::path(klasor) / (y->onek + ad + ".txt"), std::ios::binary);
            f << metin;
            if (!f) throw std::runtime_error("yazılamadı: " + klasor);
        }
    }
}

}  // namespace uret
