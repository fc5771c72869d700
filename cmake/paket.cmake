# The Debian package, built by CPack from the install rules:
#   cpack --config <build>/CPackConfig.cmake
# It always installs below /usr; the program finds its files relative to
# itself, so the prefix the build was configured for does not matter.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnolo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tarnolo developers")
# The maintainer is who TARNOLO_KONTAKT names (cmake/bauangaben.cmake); the
# project itself has no mail address to give.
if(TARNOLO_KONTAKT STREQUAL "")
  set(CPACK_PACKAGE_CONTACT "The Tarnolo developers")
else()
  set(CPACK_PACKAGE_CONTACT "The Tarnolo developers <${TARNOLO_KONTAKT}>")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-player Skat against the computer")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(NOT TARNOLO_WEBADRESSE STREQUAL "")
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TARNOLO_WEBADRESSE}")
endif()
# The libraries the binaries link decide the dependencies. The card decks,
# espeak-ng and sox are needed only to build the faces and sounds, which
# the package carries ready-made.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Plugins and catalogues are loaded, not linked, so they are named here: the
# help engine reads its collection through Qt's SQLite driver, Wayland
# desktops need Qt's platform plugin for it, and Qt's own texts come in German
# from its translations. The charts library is linked, and named as well, so
# the package says what its windows need.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-wayland, qt6-translations-l10n, libqt6charts6")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# The menu entry, the icons and the manual pages are picked up by the
# triggers of desktop-file-utils, the icon theme and man-db; the package keeps
# no configuration files, so removing it takes everything with it.
# The summary above is its first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tarnolo is a card game for one person, in German or English: you
play a two-player variant of Skat against the computer. Each player gets
sixteen cards in eight piles of two, the lower card face down, the upper
card face up. The forehand names trump after seeing only four open cards,
then sixteen tricks are played.

It offers three playing strengths, a card tip, automatic play, French or
German card pictures, eight card backs, flying cards, spoken phrases and
sounds, keyboard play and a boss key.")

include(CPack)
