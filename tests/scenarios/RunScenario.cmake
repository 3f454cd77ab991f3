# Runs one scenario in a fresh data directory, as a testers' build unless the script checks the
# player's build (see BuildKind.cmake):
#   cmake [-DRUNNER="<node> <flags>"] -DPAIRHOP=<exe> -DSCRIPT=<file> -DDATA=<dir> -P
include(${CMAKE_CURRENT_LIST_DIR}/BuildKind.cmake)
separate_arguments(RUNNER)
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
execute_process(COMMAND ${RUNNER} ${PAIRHOP} --headless ${BUILD_KIND} --script ${SCRIPT} --data-dir ${DATA} --seed 1
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${SCRIPT}: pairhop exited with ${rc}")
endif()
