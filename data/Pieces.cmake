# The chess piece sets, drawn at build time from the chess glyphs of free fonts (the setup
# script installs their packages, scripts/packages.txt):
#  - target piece_sets: the seven selectable sets, ${KORIMBO_BIN_DIR}/Pieces/Keszlet1.bmp .. Keszlet7.bmp;
#  - target builtin_pieces: the board's built-in set, ${KORIMBO_BUILTIN_PIECES}, for the chess
#    program to embed as a resource.
# Included from the top level before the games, so that the chess program can depend on them.
# The chess program embeds the built-in set like this:
#   qt_add_resources(chess_windows "builtin_pieces" PREFIX "/chess" BASE ${CMAKE_BINARY_DIR}/data
#                    FILES ${KORIMBO_BUILTIN_PIECES})
#   add_dependencies(chess_windows builtin_pieces)
# and reads it as ":/chess/BuiltinPieces.bmp".
set(KORIMBO_PIECE_FONTS
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf fonts-dejavu-core
  /usr/share/fonts/truetype/freefont/FreeSerif.ttf fonts-freefont-ttf
  /usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf fonts-noto-core
  /usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf fonts-symbola)
set(korimbo_piece_font_files "")
while(KORIMBO_PIECE_FONTS)
  list(POP_FRONT KORIMBO_PIECE_FONTS file package)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "The chess pieces cannot be drawn: the font ${file} is missing. Install the Debian "
                        "package ${package} (scripts/setup.sh installs the list scripts/packages.txt).")
  endif()
  list(APPEND korimbo_piece_font_files ${file})
endwhile()

add_executable(make_pieces ${CMAKE_CURRENT_LIST_DIR}/make_pieces.cpp)
target_link_libraries(make_pieces PRIVATE Qt6::Gui)
set_target_properties(make_pieces PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/data)

set(KORIMBO_BUILTIN_PIECES ${CMAKE_BINARY_DIR}/data/BuiltinPieces.bmp CACHE INTERNAL "the chess board's built-in piece set")
add_custom_command(
  OUTPUT ${KORIMBO_BUILTIN_PIECES}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:make_pieces> builtin ${KORIMBO_BUILTIN_PIECES} ${korimbo_piece_font_files}
  DEPENDS make_pieces ${korimbo_piece_font_files}
  COMMENT "Drawing the built-in chess pieces")
add_custom_target(builtin_pieces DEPENDS ${KORIMBO_BUILTIN_PIECES})

# The stamp stands for the whole Pieces folder.
set(korimbo_pieces_stamp ${CMAKE_BINARY_DIR}/data/Pieces.stamp)
add_custom_command(
  OUTPUT ${korimbo_pieces_stamp}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:make_pieces> sets ${KORIMBO_BIN_DIR}/Pieces ${korimbo_piece_font_files}
  COMMAND ${CMAKE_COMMAND} -E touch ${korimbo_pieces_stamp}
  DEPENDS make_pieces ${korimbo_piece_font_files}
  COMMENT "Drawing the chess piece sets of the Pieces folder")
add_custom_target(piece_sets DEPENDS ${korimbo_pieces_stamp})
