# Every library comes from Debian's packages (scripts/setup installs them).
find_package(PkgConfig REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(fmt CONFIG REQUIRED)
find_package(tomlplusplus CONFIG REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)

# Debian's Bullet config package is broken; module mode works.
find_package(Bullet REQUIRED)
add_library(dustline_bullet INTERFACE)
target_include_directories(dustline_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(dustline_bullet INTERFACE ${BULLET_LIBRARIES})

# SDL2 and SDL2_mixer are not linked: the platform floor loads SDL when a window or offscreen
# backend opens, the audio floor loads the mixer when a sound device is first opened, and a
# headless run does neither; so the game needs only their headers. (Tests and benchmarks that
# call SDL themselves link it.)
add_library(dustline_deps_sdl2_headers INTERFACE)
target_include_directories(dustline_deps_sdl2_headers SYSTEM INTERFACE
  $<TARGET_PROPERTY:SDL2::SDL2,INTERFACE_INCLUDE_DIRECTORIES>
  $<TARGET_PROPERTY:SDL2_mixer::SDL2_mixer,INTERFACE_INCLUDE_DIRECTORIES>)

# fontconfig likewise: the render floor loads it when it first looks for the typeface.
add_library(dustline_deps_fontconfig_headers INTERFACE)
target_include_directories(dustline_deps_fontconfig_headers SYSTEM INTERFACE ${FONTCONFIG_INCLUDE_DIRS})

add_library(dustline_deps_host INTERFACE)
target_link_libraries(dustline_deps_host INTERFACE
  dustline_deps_sdl2_headers ${CMAKE_DL_LIBS} glm::glm fmt::fmt tomlplusplus::tomlplusplus
  nlohmann_json::nlohmann_json SQLite::SQLite3 PkgConfig::EPOXY PkgConfig::STB dustline_deps_fontconfig_headers
  dustline_bullet Threads::Threads)
# glm: angles in radians everywhere, no experimental warnings.
target_compile_definitions(dustline_deps_host INTERFACE GLM_FORCE_RADIANS GLM_ENABLE_EXPERIMENTAL)
