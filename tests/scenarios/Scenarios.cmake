# Every tests/scenarios/*.scn is a test: pairhop --headless --script <file> --data-dir <fresh dir>
# --seed 1, passing when it exits 0. Each also runs twice more as determinism.<name>, passing when
# both runs print the same output (but for a script pinned to a world of its own, below). tests/CMakeLists.txt and the browser build's tests/web include
# this file: the browser's pairhop runs under node (with its flags), which CMake knows as the
# build's emulator. A script with a second part in relaunch/<same name> has it run after it in a new
# process on the same data directory: the game started again.
string(REPLACE ";" " " _runner "${CMAKE_CROSSCOMPILING_EMULATOR}")
file(GLOB _scenarios CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.scn)
foreach(_scn ${_scenarios})
  get_filename_component(_name ${_scn} NAME_WE)
  add_test(NAME scenario.${_name}
           COMMAND ${CMAKE_COMMAND} "-DRUNNER=${_runner}" -DPAIRHOP=$<TARGET_FILE:pairhop>
                   -DSCRIPT=${_scn} -DDATA=${CMAKE_CURRENT_BINARY_DIR}/scenario-data/${_name}
                   -P ${CMAKE_CURRENT_LIST_DIR}/RunScenario.cmake)
  set(_tests scenario.${_name})
  # A script that holds the world to one pinned beside it (expect-digest) needs no second run to
  # compare with: every run, in every build, is held to the same file.
  file(STRINGS ${_scn} _pins REGEX "^expect-digest ")
  if(NOT _pins)
    add_test(NAME determinism.${_name}
             COMMAND ${CMAKE_COMMAND} "-DRUNNER=${_runner}" -DPAIRHOP=$<TARGET_FILE:pairhop>
                     -DSCRIPT=${_scn} -DDATA=${CMAKE_CURRENT_BINARY_DIR}/scenario-data/twice-${_name}
                     -P ${CMAKE_CURRENT_LIST_DIR}/RunTwice.cmake)
    list(APPEND _tests determinism.${_name})
  endif()
  set_tests_properties(${_tests} PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endforeach()
