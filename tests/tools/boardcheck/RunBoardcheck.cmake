# Runs boardcheck (or another tool: the autoplay) and checks its exit code and that its output
# holds a text:
# cmake -DBOARDCHECK=<exe> -DARGS=<a;b> -DCODE=<n> -DEXPECT=<text> -P RunBoardcheck.cmake
execute_process(COMMAND ${BOARDCHECK} ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL ${CODE})
  message(FATAL_ERROR "${BOARDCHECK} exited with ${rc}, expected ${CODE}")
endif()
string(FIND "${out}${err}" "${EXPECT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the output does not hold: ${EXPECT}")
endif()
