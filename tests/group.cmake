# Group resolution, undo and the figures' motion, played step by step on the real level content.
foreach(_t group characters)
  ph_test(${_t}_tests game/${_t} DEPS ph_app)
  if(TARGET ${_t}_tests)
    target_sources(${_t}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/game/LevelFixture.cpp)
    target_compile_definitions(${_t}_tests
                               PRIVATE PAIRHOP_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
  endif()
endforeach()
