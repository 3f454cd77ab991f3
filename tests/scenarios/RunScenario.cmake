# Runs one scenario in a fresh data directory:
#   cmake [-DRUNNER="<node> <flags>"] -DPAIRHOP=<exe> -DSCRIPT=<file> -DDATA=<dir> -P
separate_arguments(RUNNER)
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
execute_process(COMMAND ${RUNNER} ${PAIRHOP} --headless --script ${SCRIPT} --data-dir ${DATA} --seed 1
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${SCRIPT}: pairhop exited with ${rc}")
endif()
