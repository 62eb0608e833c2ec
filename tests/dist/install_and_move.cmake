# Installs the build into a staging folder the way a package does (DESTDIR), moves the installed
# tree somewhere else entirely, and races a headless race from the moved program on a fresh data
# folder: it must find its data beside itself and write its report. Then, with that data gone,
# it must refuse to start and name the folder it looked in. (A ";" in a pattern would split the
# condition, so "." stands for it.)
# The moved tree lies outside the build tree, where the program could not fall back to the
# source tree's data.
cmake_minimum_required(VERSION 3.25)

string(RANDOM LENGTH 8 tag)
set(work "$ENV{TMPDIR}")
if(NOT work)
  set(work /tmp)
endif()
set(work "${work}/dustline-install-test-${tag}")
file(REMOVE_RECURSE "${work}")

# check(MESSAGE CONDITION...): fails the test with MESSAGE unless if(CONDITION) holds.
function(check message)
  if(NOT (${ARGN}))
    file(REMOVE_RECURSE "${work}")
    message(FATAL_ERROR "${message}")
  endif()
endfunction()

# The game as a player would start it: no asset override, no display, no sound card.
function(run_game out_rc out_text)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DUSTLINE_ASSET_DIR --unset=DUSTLINE_DATA_DIR
            SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  set(${out_rc} ${rc} PARENT_SCOPE)
  set(${out_text} "${stdout}${stderr}" PARENT_SCOPE)
endfunction()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${work}/stage ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE rc OUTPUT_VARIABLE install_log ERROR_VARIABLE install_log)
check("install failed:\n${install_log}" rc EQUAL 0)

set(moved "${work}/somewhere/else/dustline")
file(MAKE_DIRECTORY "${work}/somewhere/else")
file(RENAME "${work}/stage/usr" "${moved}")
file(REMOVE_RECURSE "${work}/stage")

foreach(installed
    bin/dustline
    share/dustline/assets/level1.toml
    share/dustline/assets/vehicles.toml
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/icons/hicolor/48x48/apps/${APP_ID}.png
    share/icons/hicolor/256x256/apps/${APP_ID}.png
    share/man/man6/dustline.6.gz
    share/doc/dustline/changelog.gz)
  check("not installed: ${installed}" EXISTS ${moved}/${installed})
endforeach()

set(report "${work}/race.json")
run_game(rc output "${moved}/bin/dustline" --verbose --headless --scene Level1 --scene-mode race --rules race
         --autopilot --seconds 240 --no-ads --seed 3 --data-dir ${work}/data --report ${report})
check("the moved program failed (exit ${rc}):\n${output}" rc EQUAL 0)
check("the moved program read other data:\n${output}" output MATCHES "game data: ${moved}/share/dustline/assets")
check("no race report written:\n${output}" EXISTS ${report})
file(READ "${report}" report_text)
string(JSON result GET "${report_text}" result)
string(JSON passes LENGTH "${report_text}" passes)
check("the race did not finish: result ${result}" result MATCHES "^(win|lose)$")
check("the report holds no ranking passes" passes GREATER 0)
check("no progress store in the fresh data folder" EXISTS ${work}/data/progress.db)

file(REMOVE_RECURSE "${moved}/share/dustline/assets")
run_game(rc output "${moved}/bin/dustline" --headless --seconds 1 --data-dir ${work}/data)
check("without its data the program exited ${rc}:\n${output}" rc EQUAL 1)
check("unclear message:\n${output}" output MATCHES "game data not found. looked in: ${moved}/share/dustline/assets ")

file(REMOVE_RECURSE "${work}")
