// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlivo

// People: totals and the ranked lists of the people I chat with.
SayfaCercevesi {
    id: kok
    baslik: "Kişiler"
    alt: Ortam.uygulama.donemBasligi + " · bir kişiye tıkla, ayrıntısını gör"
    kutular: [
        { baslik: "Toplam mesaj", deger: kok.tarayici.ozet.toplamMesaj,
          ikon: "bubble.left.and.bubble.right.fill", renk: Renk.mavi },
        { baslik: "Senin yazdığın", deger: kok.tarayici.ozet.toplamBenden,
          ikon: "arrow.up.message.fill", renk: Renk.yesil },
        { baslik: "Medya", deger: kok.tarayici.ozet.toplamMedya,
          ikon: "photo.on.rectangle.angled", renk: Renk.pembe },
        { baslik: "Birebir yazıştığın kişi", deger: kok.sayiMetni("enCokYazistigin"),
          ikon: "person.2.fill", renk: Renk.turuncu }
    ]
    kartlar: [
        { baslik: "En çok yazıştığın", aciklama: "Birebir sohbetlerde toplam mesaj.",
          ikon: "bubble.left.and.bubble.right", renk: Renk.mavi, liste: "enCokYazistigin", cubuk: true },
        { baslik: "Sana en çok yazan", aciklama: "Birebir sohbette sana gelen mesaj.",
          ikon: "arrow.down.message", renk: Renk.camgobegi, liste: "sanaEnCokYazan", cubuk: true },
        { baslik: "Senin en çok yazdığın", aciklama: "Birebir sohbette senin gönderdiğin mesaj.",
          ikon: "arrow.up.message", renk: Renk.yesil, liste: "seninEnCokYazdigin", cubuk: true },
        { baslik: "En çok medya gönderen",
          aciklama: "Birebir ve gruplarda sana gelen fotoğraf, video, ses, belge, GIF ve çıkartma.",
          ikon: "photo.on.rectangle.angled", renk: Renk.pembe, liste: "enCokMedyaGonderen", cubuk: true },
        { baslik: "Gruplarda en çok konuşan", aciklama: "Ortak gruplarınızda yazdığı mesaj.",
          ikon: "person.3", renk: Renk.mor, liste: "gruplardaEnCokKonusan", cubuk: true },
        { baslik: "Gruplara en çok medya atan", aciklama: "Ortak gruplarınıza gönderdiği medya.",
          ikon: "photo.stack", renk: Renk.pembe, liste: "gruplaraEnCokMedyaAtan", cubuk: true },
        { baslik: "En çok ortak grubun olan",
          aciklama: "Şu an birlikte üye olduğunuz grup sayısı (dönemden bağımsız).",
          ikon: "person.2.circle", renk: Renk.lacivert, liste: "enCokOrtakGrup", cubuk: true,
          bos: "Şu an biriyle birlikte üye olduğun bir grup yok." },
        { baslik: "Tek taraflı ilişkiler",
          aciklama: "En az 30 mesajlık sohbetlerde mesajların dörtte üçü tek taraftan geliyor.",
          ikon: "scalemass", renk: Renk.turuncu, liste: "tekTarafli", cubuk: false },
        { baslik: "Sohbeti kim başlatıyor",
          aciklama: "6 saat sessizlikten sonra ilk yazan. Senin başlattıkların üstte.",
          ikon: "flag", renk: Renk.nane, liste: "sohbetiBaslatan", cubuk: false },
        { baslik: "En hızlı cevap veren",
          aciklama: "Sen yazdıktan sonra genelde kaç dakikada dönüyor (en az 10 kez).",
          ikon: "bolt", renk: Renk.sari, liste: "enHizliCevapVeren", cubuk: false },
        { baslik: "Sessizleşenler",
          aciklama: "Eskiden çok yazışırdınız; 6 aydır birebir tek mesaj yok (dönemden bağımsız).",
          ikon: "moon.zzz", renk: Renk.gri, liste: "sessizlesenler", cubuk: false,
          bos: "Sessizleşen kimse yok: eskiden çok yazışıp 6 aydır susan biri yok." }
    ]
}
