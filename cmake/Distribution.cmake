# How Dustline is installed and packaged: where the program, its data, desktop entry, icons,
# AppStream data and manual page go, how the program finds its data from there, its version,
# and the Debian package (cmake/Package.cmake).
#
#   cmake --install build/release --prefix /usr/local
#   cmake --build build/release --target package     # dustline_<version>_<arch>.deb
include(GNUInstallDirs)

set(DUSTLINE_APP_ID com.dustline.offroad)
# The moment of this release, in seconds since 1970 UTC; the AppStream data, the changelog and
# the manual page all date themselves by it, so a rebuild writes the same files.
set(DUSTLINE_RELEASE_EPOCH 1798113600)  # 2026-12-24 12:00 UTC
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${DUSTLINE_RELEASE_EPOCH})
string(TIMESTAMP DUSTLINE_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP DUSTLINE_RELEASE_STAMP "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")
set(DUSTLINE_CONTACT "The Dustline developers <dev@dustline.game>")
set(dist_source ${PROJECT_SOURCE_DIR}/dist)
set(dist_build ${PROJECT_BINARY_DIR}/dist)

# The program finds its data relative to its own folder, so an installed tree works wherever it
# is put; from inside this build tree it reads the source tree's folder.
file(RELATIVE_PATH installed_assets ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/dustline/assets)
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/host/platform/asset_folder.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  "DUSTLINE_INSTALLED_ASSETS=\"${installed_assets}\""
  "DUSTLINE_BUILD_FOLDER=\"${PROJECT_BINARY_DIR}\""
  "DUSTLINE_BUILD_ASSETS=\"${PROJECT_SOURCE_DIR}/assets\"")
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/app/command_line.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  "DUSTLINE_VERSION=\"${PROJECT_VERSION}\"")

# Icons: drawn as SVG by a script from the game's colours, rendered to the usual PNG sizes.
find_program(DUSTLINE_RSVG_CONVERT rsvg-convert REQUIRED)  # librsvg2-bin
set(icon_sizes 16 24 32 48 64 128 256 512)
set(icon_outputs ${dist_build}/icons/${DUSTLINE_APP_ID}.svg)
foreach(size IN LISTS icon_sizes)
  list(APPEND icon_outputs ${dist_build}/icons/${size}x${size}/${DUSTLINE_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_outputs}
  COMMAND ${dist_source}/make-icon ${dist_build}/icons ${DUSTLINE_APP_ID} ${PROJECT_SOURCE_DIR}
  DEPENDS ${dist_source}/make-icon ${PROJECT_SOURCE_DIR}/assets/vehicles.toml ${PROJECT_SOURCE_DIR}/assets/main_menu.toml
  COMMENT "Drawing the icon")

# The manual page: the program's own --help and --version, with dist/dustline.h2m around them.
find_program(DUSTLINE_HELP2MAN help2man REQUIRED)
add_custom_command(OUTPUT ${dist_build}/dustline.6.gz
  COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${DUSTLINE_RELEASE_EPOCH}
          ${DUSTLINE_HELP2MAN} --no-info --section=6 --source=Dustline
          --include=${dist_source}/dustline.h2m --output=${dist_build}/dustline.6 $<TARGET_FILE:dustline>
  COMMAND gzip -9n --force ${dist_build}/dustline.6
  DEPENDS dustline ${dist_source}/dustline.h2m
  COMMENT "Writing the manual page")

configure_file(${dist_source}/${DUSTLINE_APP_ID}.metainfo.xml.in ${dist_build}/${DUSTLINE_APP_ID}.metainfo.xml @ONLY)

# The package's changelog, compressed as Debian keeps it.
configure_file(${dist_source}/changelog.in ${dist_build}/changelog @ONLY)
add_custom_command(OUTPUT ${dist_build}/changelog.gz
  COMMAND gzip -9n --force --keep ${dist_build}/changelog
  DEPENDS ${dist_build}/changelog)

add_custom_target(dustline_dist ALL DEPENDS ${icon_outputs} ${dist_build}/dustline.6.gz ${dist_build}/changelog.gz)

install(TARGETS dustline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dustline/assets)
install(FILES ${dist_source}/${DUSTLINE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${dist_build}/${DUSTLINE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${dist_build}/icons/${DUSTLINE_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS icon_sizes)
  install(FILES ${dist_build}/icons/${size}x${size}/${DUSTLINE_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${dist_build}/dustline.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${dist_build}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/dustline)

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
