# Runs one scenario in a fresh data directory, as a testers' build unless the script checks the
# player's build (see BuildKind.cmake); EXTRA holds more options (scripts/pin-digest's
# --pin-digests):
#   cmake [-DRUNNER="<node> <flags>"] -DPAIRHOP=<exe> -DSCRIPT=<file> -DDATA=<dir> [-DEXTRA=..] -P
# A script with a second part in relaunch/<same name> is the game started again: the second part
# runs in a new process (of the same build kind) on the data directory the first left.
include(${CMAKE_CURRENT_LIST_DIR}/BuildKind.cmake)
separate_arguments(RUNNER)
separate_arguments(EXTRA)
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
get_filename_component(_dir ${SCRIPT} DIRECTORY)
get_filename_component(_name ${SCRIPT} NAME)
set(_parts ${SCRIPT})
if(EXISTS ${_dir}/relaunch/${_name})
  list(APPEND _parts ${_dir}/relaunch/${_name})
endif()
foreach(_part ${_parts})
  execute_process(COMMAND ${RUNNER} ${PAIRHOP} --headless ${BUILD_KIND} --script ${_part} --data-dir ${DATA} --seed 1 ${EXTRA}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${_part}: pairhop exited with ${rc}")
  endif()
endforeach()
