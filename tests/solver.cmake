# The solver's rules and search on boards with known answers, and its agreement with the game.
ph_test(solver_tests game/solver DEPS ph_app)
if(TARGET solver_tests)
  target_sources(solver_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/game/LevelFixture.cpp)
  target_compile_definitions(solver_tests PRIVATE PAIRHOP_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
endif()
