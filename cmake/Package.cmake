# The Debian package, built by CPack from the install rules (cmake/Distribution.cmake):
#   cmake --preset release && cmake --build build/release --target package
# dpkg-shlibdeps (dpkg-dev) works out the packages of the linked libraries. What the program
# only finds at run time is named by hand: the typeface, and the GL and EGL loaders that SDL and
# libepoxy open themselves (with Mesa's drivers recommended behind them).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dustline)
set(CPACK_PACKAGE_VENDOR "The Dustline developers")
set(CPACK_PACKAGE_CONTACT ${DUSTLINE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "off-road quad bike racing game")
set(CPACK_PACKAGE_DESCRIPTION
  "Dustline is a 3D racing game: quad bikes with riders on a dirt track
carved into rolling hills, four computer opponents and three race rules
(race, checkpoint, survival with timed eliminations). Coins won in races
and from reward chests buy upgrades and paints.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://dustline.game/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL, its mixer and fontconfig are loaded at run time, so the library scan cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, libgl1, libegl1, libsdl2-2.0-0, libsdl2-mixer-2.0-0, libfontconfig1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
