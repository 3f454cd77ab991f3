# Runs one scenario twice with the same seed, each in a fresh data directory, and fails unless
# both runs succeed and print exactly the same output, which ends with a digest of the whole live
# world (so even a script that prints nothing compares something). RUNNER, when set, runs
# PAIRHOP (node and its flags, for the browser build). The build kind is RunScenario's. A second
# part in relaunch/<same name> runs after the first in a new process on the same data directory,
# and its output is compared too.
include(${CMAKE_CURRENT_LIST_DIR}/BuildKind.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioParts.cmake)
separate_arguments(RUNNER)
foreach(run 1 2)
  file(REMOVE_RECURSE ${DATA}-${run})
  file(MAKE_DIRECTORY ${DATA}-${run})
  set(out${run} "")
  foreach(_part ${SCENARIO_PARTS})
    execute_process(COMMAND ${RUNNER} ${PAIRHOP} --headless ${BUILD_KIND} --script ${_part} --data-dir ${DATA}-${run} --seed 1 --digest
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${_part}: run ${run} exited with ${rc}")
    endif()
    string(APPEND out${run} "${out}")
  endforeach()
endforeach()
if(NOT out1 MATCHES "digest [0-9a-f]+ \\([1-9][0-9]* objects\\)\n$")
  message(FATAL_ERROR "${SCRIPT}: the run printed no world digest:\n${out1}")
endif()
if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "${SCRIPT}: two runs with seed 1 printed different output:\n--- first\n${out1}--- second\n${out2}")
endif()
