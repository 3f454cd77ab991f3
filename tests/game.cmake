if(TARGET ph_game)
  # ph_app brings every module's types and the real content for the board's play-through tests.
  ph_test(board_tests game/board DEPS ph_game ph_app)
  if(TARGET board_tests)
    target_compile_definitions(board_tests PRIVATE PAIRHOP_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
  endif()
endif()
