# The testers' and recorders' tools on the real content: the debug panel, the recording scene's
# hand, and the scene utilities (particle picture, jelly mesh, swipe detector).
foreach(_t debug creative utility)
  ph_test(game_${_t}_tests game/${_t} DEPS ph_app)
  if(TARGET game_${_t}_tests)
    target_sources(game_${_t}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/game/LevelFixture.cpp)
    target_compile_definitions(game_${_t}_tests
                               PRIVATE PAIRHOP_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
  endif()
endforeach()
