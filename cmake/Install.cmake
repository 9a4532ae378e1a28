# The install rules: `cmake --install <build> [--prefix <prefix>]` lays the pack out as a Linux
# game under the prefix, the Debian package (cmake/Package.cmake) packs the same files:
#   lib/korimbo/              the program folder: the programs, their modules, the generated data,
#                             the delivered settings as korimbo.defaults.cfg, the korimbo.installed
#                             marker (only an installed program folder has it)
#   games/korimbo, games/korimbo-<game>   relative links to the programs in lib/korimbo
#   share/applications, share/metainfo, share/man/man6, share/icons/hicolor, share/doc/korimbo
# Targets and generated folders are installed by name: the portable build/bin also holds a
# developer's own korimbo.cfg, which is never installed.
# Included from the top level once every target is known; KORIMBO_GAMES names the fourteen games.

set(KORIMBO_INSTALL_PROGRAM_DIR lib/korimbo)
set(KORIMBO_INSTALL_GAMES_DIR games)

get_property(korimbo_install_programs GLOBAL PROPERTY KORIMBO_PROGRAMS)
install(TARGETS ${korimbo_install_programs} RUNTIME DESTINATION ${KORIMBO_INSTALL_PROGRAM_DIR})
# The modules the programs load from their own folder at run time.
set(korimbo_install_modules korimbo_music korimbo_mail)
if(TARGET korimbo_webview)
  list(APPEND korimbo_install_modules korimbo_webview)
endif()
install(TARGETS ${korimbo_install_modules} LIBRARY DESTINATION ${KORIMBO_INSTALL_PROGRAM_DIR})

# The program folder's generated data (target program_folder).
install(DIRECTORY ${KORIMBO_BIN_DIR}/Cardsets ${KORIMBO_BIN_DIR}/Pieces ${KORIMBO_BIN_DIR}/images
        DESTINATION ${KORIMBO_INSTALL_PROGRAM_DIR})
install(FILES ${KORIMBO_BIN_DIR}/music.dat DESTINATION ${KORIMBO_INSTALL_PROGRAM_DIR})
install(FILES ${KORIMBO_DEFAULTS_CFG} DESTINATION ${KORIMBO_INSTALL_PROGRAM_DIR})

# The marker and the links on the games path are made by the install itself, under DESTDIR when
# one is given (a package build stages the files there).
set(korimbo_install_links korimbo)
foreach(game IN LISTS KORIMBO_GAMES)
  list(APPEND korimbo_install_links ${game})
endforeach()
install(CODE "
  set(korimbo_root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(korimbo_marker \"\${korimbo_root}/${KORIMBO_INSTALL_PROGRAM_DIR}/korimbo.installed\")
  message(STATUS \"Installing: \${korimbo_marker}\")
  file(WRITE \"\${korimbo_marker}\"
       \"This program folder was installed by cmake --install (Korimbo ${PROJECT_VERSION}).\\n\")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${korimbo_marker}\")
  file(MAKE_DIRECTORY \"\${korimbo_root}/${KORIMBO_INSTALL_GAMES_DIR}\")
  foreach(program ${korimbo_install_links})
    if(program STREQUAL \"korimbo\")
      set(name korimbo)
    else()
      set(name korimbo-\${program})
    endif()
    set(link \"\${korimbo_root}/${KORIMBO_INSTALL_GAMES_DIR}/\${name}\")
    message(STATUS \"Installing: \${link} -> ../${KORIMBO_INSTALL_PROGRAM_DIR}/\${program}\")
    file(REMOVE \"\${link}\")
    file(CREATE_LINK \"../${KORIMBO_INSTALL_PROGRAM_DIR}/\${program}\" \"\${link}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${link}\")
  endforeach()
")

# The desktop's files: an entry for the pack and for every game.
set(korimbo_desktop_entries ${PROJECT_SOURCE_DIR}/data/desktop/korimbo.desktop)
foreach(game IN LISTS KORIMBO_GAMES)
  list(APPEND korimbo_desktop_entries ${PROJECT_SOURCE_DIR}/data/desktop/korimbo-${game}.desktop)
endforeach()
install(FILES ${korimbo_desktop_entries} DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/korimbo.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/korimbo.6 DESTINATION share/man/man6)
# Every size and the scalable SVGs; the contact sheet lies outside the theme folder.
install(DIRECTORY ${CMAKE_BINARY_DIR}/data/icons/hicolor/ DESTINATION share/icons/hicolor)
install(FILES ${KORIMBO_COPYRIGHT_FILE} DESTINATION share/doc/korimbo)
