# Runs one automation script (headless, or as BACKEND says) against an empty data folder, which is
# also the working folder; fails when the game exits non-zero.
file(REMOVE_RECURSE ${DATA_DIR})
file(MAKE_DIRECTORY ${DATA_DIR})
execute_process(
  COMMAND ${EXE} ${BACKEND} --no-ads --data-dir ${DATA_DIR} --seed 1 --script ${SCRIPT} ${ARGS}
  WORKING_DIRECTORY ${DATA_DIR}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed with exit code ${rc}")
endif()
