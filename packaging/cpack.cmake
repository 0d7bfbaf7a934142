# The Debian package: `cpack -G DEB` in the build tree makes brightwick_<version>_amd64.deb from
# what `cmake --install` puts under /usr (scripts/package.sh builds and packs in one go).
# The maintainer and the homepage are set in release.cmake.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brightwick)
set(CPACK_PACKAGE_VENDOR "The Brightwick developers")
set(CPACK_PACKAGE_CONTACT "${BRIGHTWICK_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_BRIGHTWICK_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip.cmake
  ${CMAKE_CURRENT_LIST_DIR}/depends.cmake)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ten small games for learners of English")
set(CPACK_PACKAGE_DESCRIPTION [=[
Brightwick practises everyday English words and phrases in a British setting:
find the way in a town, say where things stand in a room, describe two
robbers, go shopping, tell the doctor where an alien hurts, meet a family,
answer questions on a school timetable, and, for two players, a calendar quiz,
a dice race round Britain and a connection game on occupations.

Each game has an easy game played with the mouse and a harder game with typed
answers. Every prompt and verdict is spoken in British English and shown in a
speech bubble; the notes explain the games in English, French, German, Spanish
and Polish. The program works offline and writes nothing to disk.]=])

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries from dpkg-shlibdeps on the program (Qt, SDL2_mixer, giflib and theirs; libqt6gui6
# carries the X11 platform plugin), added by depends.cmake, plus what the program loads by name
# at run time: its three fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-liberation2, fonts-dejavu-core")
# The native Wayland platform plugin; without it Qt runs through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${BRIGHTWICK_HOMEPAGE}")
include(CPack)
