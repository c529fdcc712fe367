// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import Orlivo

// Groups: how many I am in and the ranked lists of groups.
SayfaCercevesi {
    id: kok
    baslik: "Gruplar"
    alt: Ortam.uygulama.donemBasligi + " · bir gruba tıkla, en çok konuşanı ve medya göndereni gör"
    kutular: [
        { baslik: "Üyesi olduğun grup", deger: kok.tarayici.ozet.uyeGrup,
          ikon: "person.3.fill", renk: Renk.mor },
        { baslik: "Bu dönemde konuşulan", deger: kok.sayiMetni("enAktifGruplar"),
          ikon: "text.bubble.fill", renk: Renk.mavi },
        { baslik: "Ölü grup", deger: kok.sayiMetni("oluGruplar"),
          ikon: "moon.zzz.fill", renk: Renk.gri },
        { baslik: "Yalnız okuduğun", deger: kok.sayiMetni("yalnizOkuyucuGruplar"),
          ikon: "eye.fill", renk: Renk.turuncu }
    ]
    kartlar: [
        { baslik: "En aktif gruplar", aciklama: "Toplam mesaj.",
          ikon: "flame", renk: Renk.kirmizi, liste: "enAktifGruplar", cubuk: true },
        { baslik: "Senin en çok konuştuğun", aciklama: "Senin gönderdiğin mesaj.",
          ikon: "arrow.up.message", renk: Renk.yesil, liste: "seninEnCokKonustugunGruplar", cubuk: true },
        { baslik: "En çok medya gönderilen", aciklama: "Fotoğraf, video, ses, belge, GIF ve çıkartma.",
          ikon: "photo.on.rectangle.angled", renk: Renk.pembe, liste: "enCokMedyaGrup", cubuk: true },
        { baslik: "Yalnız okuyucu olduğun",
          aciklama: "En az 30 mesaj yazılmış, senin hiç yazmadığın gruplar.",
          ikon: "eye", renk: Renk.turuncu, liste: "yalnizOkuyucuGruplar", cubuk: true },
        { baslik: "Ölü gruplar",
          aciklama: "6 aydır mesaj yok; çıkmayı düşünebilirsin (dönemden bağımsız).",
          ikon: "moon.zzz", renk: Renk.gri, liste: "oluGruplar", cubuk: false,
          bos: "Ölü grup yok: üyesi olduğun her grupta son 6 ayda mesaj var." }
    ]
}
