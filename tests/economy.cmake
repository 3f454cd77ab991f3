# Lives, money and sound on the real content: the lives component on its own with the clock and
# the store, the money manager's count-ups and coins, the sound manager's sources.
foreach(_t economy sound)
  ph_test(game_${_t}_tests game/${_t} DEPS ph_app)
  if(TARGET game_${_t}_tests)
    target_sources(game_${_t}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/game/LevelFixture.cpp)
    target_compile_definitions(game_${_t}_tests
                               PRIVATE PAIRHOP_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
  endif()
endforeach()
