# Every tests/scenarios/*.scn is a test: pairhop --headless --script <file> --data-dir <fresh dir>
# --seed 1, passing when it exits 0. Each also runs twice more as determinism.<name>, passing when
# both runs print the same output.
file(GLOB _scenarios CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/*.scn)
foreach(_scn ${_scenarios})
  get_filename_component(_name ${_scn} NAME_WE)
  add_test(NAME scenario.${_name}
           COMMAND ${CMAKE_COMMAND} -DPAIRHOP=$<TARGET_FILE:pairhop> -DSCRIPT=${_scn}
                   -DDATA=${CMAKE_CURRENT_BINARY_DIR}/scenario-data/${_name}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/RunScenario.cmake)
  add_test(NAME determinism.${_name}
           COMMAND ${CMAKE_COMMAND} -DPAIRHOP=$<TARGET_FILE:pairhop> -DSCRIPT=${_scn}
                   -DDATA=${CMAKE_CURRENT_BINARY_DIR}/scenario-data/twice-${_name}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/RunTwice.cmake)
  set_tests_properties(scenario.${_name} determinism.${_name} PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endforeach()
