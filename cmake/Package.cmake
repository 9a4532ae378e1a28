# The Debian package: `cpack -G DEB` in the Release build folder packs what the install rules
# (cmake/Install.cmake) lay out under /usr into korimbo_<version>_amd64.deb. The libraries the
# programs and modules link are found by dpkg-shlibdeps (it needs the package `file`); the
# packages read only at run time are named by hand: the Qt translations (Hungarian dialog
# buttons), the fonts the pack writes with, the icon theme the icons go into and the image
# plugins a player's own pictures are read with. The decks and chess pieces are drawn at build
# time, so their packages are not needed.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korimbo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Korimbo developers")
set(CPACK_PACKAGE_CONTACT "The Korimbo developers <korimbo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fourteen desktop games with a common launcher, in Hungarian")
set(CPACK_PACKAGE_DESCRIPTION "Korimbo is a pack of fourteen desktop games with a common launcher,
every text in Hungarian: falling blocks, brick-breaker, snake, a three-colour column game, sudoku,
two sliding puzzles, six solitaires, chess, checkers, reversi, gomoku, tic-tac-toe and memory.
Each game is a small program of its own; the games keep high-score lists.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Korimbo developers <korimbo@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-translations-l10n, fonts-liberation, hicolor-icon-theme, qt6-image-formats-plugins")

include(CPack)
