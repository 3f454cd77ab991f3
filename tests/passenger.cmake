# The passenger mode: the floor notation, and play on the real passenger content.
if(TARGET ph_app)
  ph_test(passenger_tests game/passenger DEPS ph_app)
  if(TARGET passenger_tests)
    target_sources(passenger_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/game/LevelFixture.cpp)
    target_compile_definitions(passenger_tests
                               PRIVATE PAIRHOP_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
  endif()
endif()
