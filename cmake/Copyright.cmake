# Writes the pack's copyright file in Debian's machine-readable format (share/doc/korimbo/copyright):
#   cmake -DLICENSE=<LICENSE> -DCARDSETS=<Cardsets folder> -DFONT_COPYRIGHTS=<doc dir> -DOUT=<file>
#         -P Copyright.cmake
# - the pack itself: GPL-3.0-or-later (the LICENSE file at the root);
# - each card deck of the Cardsets folder: the paragraph make_decks copied from the decks' package
#   into the deck's LICENSE.txt, its Files field pointing at the installed deck;
# - the chess piece sets: the licences of the four fonts their glyphs are drawn from, as the fonts'
#   packages' copyright files (under FONT_COPYRIGHTS, /usr/share/doc) name and spell them.
cmake_minimum_required(VERSION 3.25)
foreach(var LICENSE CARDSETS FONT_COPYRIGHTS OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "Copyright.cmake: ${var} is not given")
  endif()
endforeach()
if(NOT EXISTS ${LICENSE})
  message(FATAL_ERROR "Copyright.cmake: ${LICENSE} is missing")
endif()

# Splits a copyright text into paragraphs (blank-line separated) in the list named by `out`.
# Semicolons and square brackets would upset a CMake list: placeholders stand for them while the
# text is a list.
function(korimbo_paragraphs text out)
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "[" "<open>" text "${text}")
  string(REPLACE "]" "<close>" text "${text}")
  string(REGEX REPLACE "\r" "" text "${text}")
  string(REGEX REPLACE "\n[ \t]*\n(\n|[ \t]*\n)*" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
function(korimbo_unprotect text out)
  string(REPLACE "<semicolon>" ";" text "${text}")
  string(REPLACE "<open>" "[" text "${text}")
  string(REPLACE "<close>" "]" text "${text}")
  string(STRIP "${text}" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The standalone licence paragraphs written at the end, once each: their names in order, and the
# text of each in korimbo_licence_<name> (name with anything but letters and digits as _).
set(korimbo_licence_names "")
macro(korimbo_add_licence name text)
  string(MAKE_C_IDENTIFIER "${name}" _id)
  if(NOT "${name}" IN_LIST korimbo_licence_names)
    list(APPEND korimbo_licence_names "${name}")
    set(korimbo_licence_${_id} "${text}")
  endif()
endmacro()

# The text of the licence `name` in a copyright file: the lines that follow its "License: <name>"
# line, indented by a space (the first such line that is followed by any text).
function(korimbo_licence_text file name out)
  file(READ ${file} content)
  korimbo_paragraphs("${content}" paragraphs)
  foreach(paragraph IN LISTS paragraphs)
    korimbo_unprotect("${paragraph}" paragraph)
    string(FIND "${paragraph}\n" "License: ${name}\n " at)
    if(at GREATER_EQUAL 0)
      string(LENGTH "License: ${name}\n" head)
      math(EXPR start "${at} + ${head}")
      string(SUBSTRING "${paragraph}" ${start} -1 body)
      # The licence text runs to the next field (a line that does not begin with a space).
      string(REGEX REPLACE "\n[^ ][^\n]*(\n.*)?$" "" body "${body}")
      set(${out} "${body}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "Copyright.cmake: ${file} spells out no licence ${name}")
endfunction()

set(text "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Korimbo
Comment: The card faces of the decks in lib/korimbo/Cardsets are rendered at build time from the
 SVG card decks of the Debian package kdegames-card-data-kf5, the chess piece sets in
 lib/korimbo/Pieces (and the chess board's built-in set, inside the chess program) from the chess
 glyphs of free fonts. Everything else of the pack is made by the Korimbo developers.

Files: *
Copyright: 2026, the Korimbo developers
License: GPL-3+
")
korimbo_add_licence("GPL-3+" " This program is free software: you can redistribute it and/or modify
 it under the terms of the GNU General Public License as published by
 the Free Software Foundation, either version 3 of the License, or
 (at your option) any later version.
 .
 This program is distributed in the hope that it will be useful,
 but WITHOUT ANY WARRANTY; without even the implied warranty of
 MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the
 GNU General Public License for more details.
 .
 On Debian systems, the complete text of the GNU General Public
 License version 3 can be found in \"/usr/share/common-licenses/GPL-3\".")

# The decks: the paragraph after make_decks' "Authors and licence of the source" line.
file(GLOB decks LIST_DIRECTORIES true RELATIVE ${CARDSETS} ${CARDSETS}/*)
list(SORT decks)
set(deck_count 0)
foreach(deck IN LISTS decks)
  set(licence_file ${CARDSETS}/${deck}/LICENSE.txt)
  if(NOT IS_DIRECTORY ${CARDSETS}/${deck})
    continue()
  endif()
  if(NOT EXISTS ${licence_file})
    message(FATAL_ERROR "Copyright.cmake: the deck ${deck} has no LICENSE.txt")
  endif()
  file(READ ${licence_file} content)
  string(FIND "${content}" "from the package's copyright file:\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "Copyright.cmake: ${licence_file} holds no copyright paragraph")
  endif()
  string(LENGTH "from the package's copyright file:\n" skip)
  math(EXPR at "${at} + ${skip}")
  string(SUBSTRING "${content}" ${at} -1 content)
  korimbo_paragraphs("${content}" paragraphs)
  set(first TRUE)
  foreach(paragraph IN LISTS paragraphs)
    korimbo_unprotect("${paragraph}" paragraph)
    if(paragraph STREQUAL "")
      continue()
    endif()
    if(first)
      # The package's Files field (with its continuation lines) becomes the installed deck.
      string(REGEX REPLACE "^Files:[^\n]*(\n[ \t][^\n]*)*\n" "" rest "${paragraph}")
      if(rest STREQUAL paragraph OR NOT rest MATCHES "(^|\n)Copyright:" OR NOT rest MATCHES "(^|\n)License:")
        message(FATAL_ERROR "Copyright.cmake: the copyright paragraph of ${licence_file} is not Files, Copyright, License")
      endif()
      string(APPEND text "\nFiles: lib/korimbo/Cardsets/${deck}/*\n${rest}\n")
      set(first FALSE)
      math(EXPR deck_count "${deck_count} + 1")
    elseif(paragraph MATCHES "^License: ([^\n]+)\n(.*)$")
      korimbo_add_licence("${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
    endif()
  endforeach()
endforeach()
if(deck_count EQUAL 0)
  message(FATAL_ERROR "Copyright.cmake: no deck in ${CARDSETS}")
endif()

# The fonts of the chess pieces: copyright and licence from their packages.
string(APPEND text "
Files: lib/korimbo/Pieces/*
Copyright: 2003, Bitstream, Inc.; DejaVu changes are in the public domain (DejaVu Sans, package fonts-dejavu-core)
 2002-2012, GNU Freefont contributors (FreeSerif, package fonts-freefont-ttf)
 2010, 2012-2020, Google Inc.; 2015-2020, Google LLC. (Noto Sans Symbols 2, package fonts-noto-core)
 2007-2015, George Douros (Symbola, package fonts-symbola)
License: bitstream-vera and GPL-3+ with Special Font Exception and OFL-1.1 and Symbola
Comment: The pieces are drawn from the chess glyphs of these four fonts.
")
korimbo_licence_text(${FONT_COPYRIGHTS}/fonts-dejavu-core/copyright "bitstream-vera" vera)
korimbo_add_licence("bitstream-vera" "${vera}")
korimbo_licence_text(${FONT_COPYRIGHTS}/fonts-freefont-ttf/copyright "GPL-3+ with Special Font Exception" freefont)
korimbo_add_licence("GPL-3+ with Special Font Exception" "${freefont}")
korimbo_licence_text(${FONT_COPYRIGHTS}/fonts-noto-core/copyright "OFL-1.1" ofl)
korimbo_add_licence("OFL-1.1" "${ofl}")
# Symbola's copyright file is free text; its licence sentence, as it stands there.
file(READ ${FONT_COPYRIGHTS}/fonts-symbola/copyright symbola)
string(REGEX REPLACE "[ \t\n]+" " " symbola "${symbola}")
set(symbola_licence "Fonts are free for any use; they may be opened, edited, modified, regenerated, packaged and redistributed.")
string(FIND "${symbola}" "${symbola_licence}" at)
if(at LESS 0)
  message(FATAL_ERROR "Copyright.cmake: the licence of Symbola is not where it was in ${FONT_COPYRIGHTS}/fonts-symbola/copyright")
endif()
korimbo_add_licence("Symbola" " Fonts are free for any use; they may be opened, edited,
 modified, regenerated, packaged and redistributed.")

foreach(name IN LISTS korimbo_licence_names)
  string(MAKE_C_IDENTIFIER "${name}" id)
  string(APPEND text "\nLicense: ${name}\n${korimbo_licence_${id}}\n")
endforeach()
file(WRITE ${OUT}.tmp "${text}")
file(RENAME ${OUT}.tmp ${OUT})
