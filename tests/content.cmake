ph_test(content_tests platform/content DEPS ph_content)
if(TARGET content_tests)
  target_sources(content_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/platform/content/ContentTestSupport.cpp)
endif()
