ph_test(app_tests app DEPS ph_app)
if(TARGET app_tests)
  target_sources(app_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/platform/content/ContentTestSupport.cpp)
  target_compile_definitions(app_tests PRIVATE PAIRHOP_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
endif()
# The shipped content passes `pairhop --check-content`: every scene and template of the build loads.
add_test(NAME content.check COMMAND $<TARGET_FILE:pairhop> --check-content)
set_tests_properties(content.check PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
