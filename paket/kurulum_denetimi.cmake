# SPDX-FileCopyrightText: Orlivo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks an installed tree: the files are in their standard places, and the
# installed programs run on the installed sample folder.
# cmake -DKOK=<DESTDIR> -DKIMLIK=<desktop id> -P kurulum_denetimi.cmake
set(USR ${KOK}/usr)
foreach(dosya
    bin/orlivo bin/orlivo-rapor share/orlivo/ornek-veri/ChatStorage.sqlite
    share/applications/${KIMLIK}.desktop share/metainfo/${KIMLIK}.metainfo.xml
    share/icons/hicolor/scalable/apps/${KIMLIK}.svg
    share/man/man1/orlivo.1.gz share/man/man1/orlivo-rapor.1.gz)
  if(NOT EXISTS ${USR}/${dosya})
    message(FATAL_ERROR "not installed: ${dosya}")
  endif()
endforeach()

# The summary names the folder it read: it must be the installed one.
execute_process(COMMAND ${USR}/bin/orlivo-rapor --ornek
  RESULT_VARIABLE sonuc OUTPUT_VARIABLE cikti ERROR_VARIABLE hata)
if(NOT sonuc EQUAL 0)
  message(FATAL_ERROR "orlivo-rapor --ornek: ${sonuc}\n${hata}")
endif()
string(FIND "${cikti}" "${USR}/share/orlivo/ornek-veri" yer)
if(yer EQUAL -1)
  message(FATAL_ERROR "orlivo-rapor --ornek did not read the installed sample folder:\n${cikti}")
endif()

set(KART ${KOK}/kart.png)
file(REMOVE ${KART})
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${USR}/bin/orlivo --ornek --kart ${KART}
  RESULT_VARIABLE sonuc ERROR_VARIABLE hata)
if(NOT sonuc EQUAL 0 OR NOT EXISTS ${KART})
  message(FATAL_ERROR "orlivo --ornek --kart: ${sonuc}\n${hata}")
endif()
# A PNG's size: width and height, big-endian, after the signature and the IHDR tag.
file(READ ${KART} boyut OFFSET 16 LIMIT 8 HEX)
if(NOT boyut STREQUAL "0000043800000546")
  message(FATAL_ERROR "the card is not 1080 x 1350 (IHDR ${boyut})")
endif()
