# Runs one automation script headless against an empty data folder; fails when the game exits non-zero.
file(REMOVE_RECURSE ${DATA_DIR})
file(MAKE_DIRECTORY ${DATA_DIR})
execute_process(
  COMMAND ${EXE} --headless --no-ads --data-dir ${DATA_DIR} --seed 1 --script ${SCRIPT} ${ARGS}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed with exit code ${rc}")
endif()
