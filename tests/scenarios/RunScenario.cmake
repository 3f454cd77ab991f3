# Runs one scenario in a fresh data directory, as a testers' build unless the script checks the
# player's build (see BuildKind.cmake); EXTRA holds more options (scripts/pin-digest's
# --pin-digests):
#   cmake [-DRUNNER="<node> <flags>"] -DPAIRHOP=<exe> -DSCRIPT=<file> -DDATA=<dir> [-DEXTRA=..] -P
# A script with a second part (see ScenarioParts.cmake) runs it in a new process of the same
# build kind.
include(${CMAKE_CURRENT_LIST_DIR}/BuildKind.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioParts.cmake)
separate_arguments(RUNNER)
separate_arguments(EXTRA)
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
foreach(_part ${SCENARIO_PARTS})
  execute_process(COMMAND ${RUNNER} ${PAIRHOP} --headless ${BUILD_KIND} --script ${_part} --data-dir ${DATA} --seed 1 ${EXTRA}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${_part}: pairhop exited with ${rc}")
  endif()
endforeach()
