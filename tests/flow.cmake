# The level flow (boot, levels of the build, next and previous) and the level HUD, on the real
# content.
foreach(_t flow ui)
  ph_test(game_${_t}_tests game/${_t} DEPS ph_app)
  if(TARGET game_${_t}_tests)
    target_sources(game_${_t}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/game/LevelFixture.cpp)
    target_compile_definitions(game_${_t}_tests
                               PRIVATE PAIRHOP_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
  endif()
endforeach()
