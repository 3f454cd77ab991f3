# The tools on the shipped content and on boards with known answers.
if(TARGET boardcheck)
  set(_bc ${CMAKE_CURRENT_SOURCE_DIR}/tools/boardcheck)
  # Every session of every shipped level can be cleared, in every draw of its random cells.
  add_test(NAME boardcheck.levels COMMAND boardcheck)
  function(_boardcheck_case name code expect)
    add_test(NAME boardcheck.${name}
             COMMAND ${CMAKE_COMMAND} -DBOARDCHECK=$<TARGET_FILE:boardcheck> "-DARGS=${ARGN}"
                     -DCODE=${code} "-DEXPECT=${expect}" -P ${_bc}/RunBoardcheck.cmake)
  endfunction()
  _boardcheck_case(known 0 "random_beside_rainbows  2x2  VariousObjects  4 figures  36/36 draws solvable  least 2 moves" ${_bc}/boards.txt)
  _boardcheck_case(cut_order 0 "cut_order  2x2  Button  4 figures  solvable  least 2 moves: r0c0-r0c1" ${_bc}/boards.txt)
  _boardcheck_case(stranded 1 "the Blue figures cannot all be grouped" ${_bc}/stranded.txt)
  _boardcheck_case(malformed 2 "malformed.txt:4: broken: row 1, column 1 (r1c1): unknown token \"Qx\"" ${_bc}/malformed.txt)
  _boardcheck_case(broken_level 2 "broken_level.json: Session1: row 1, column 1 (r1c1): unknown or repeated mark 'z' in \"Bz\"" ${_bc}/broken_level.json)
  _boardcheck_case(no_input 2 "nothing.txt: neither a scene of the build nor a file" nothing.txt)
endif()
