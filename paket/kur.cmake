# SPDX-FileCopyrightText: Orlivo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build tree AGAC into the emptied folder KOK, as a package would.
# cmake -DAGAC=<build dir> -DKOK=<DESTDIR> -P kur.cmake
file(REMOVE_RECURSE ${KOK})
set(ENV{DESTDIR} ${KOK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${AGAC} --prefix /usr COMMAND_ERROR_IS_FATAL ANY)
