if(TARGET ph_game)
  ph_test(board_tests game/board DEPS ph_game)
endif()
