# The pixel tests: the only tests that link the desktop backend. They draw under SDL's offscreen
# video driver (EGL, no display needed) and skip when no GL context can be made. The test presets
# already give every test SDL_AUDIODRIVER=dummy.
if(TARGET ph_sdl)
  file(GLOB _sdl_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/platform/sdl/*_test.cpp)
  add_executable(sdl_tests ${_sdl_tests} ${CMAKE_CURRENT_SOURCE_DIR}/platform/sdl/PixelTest.cpp
                           ${CMAKE_CURRENT_SOURCE_DIR}/platform/sdl/BoardScene.cpp)
  # The app's parts too: one test plays the real first level through the desktop's event loop.
  target_link_libraries(sdl_tests PRIVATE ph_sdl ph_app GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(sdl_tests PRIVATE PAIRHOP_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
  target_include_directories(sdl_tests PRIVATE ${PROJECT_SOURCE_DIR})
  ph_warnings(sdl_tests)
  # The GL driver keeps a few kilobytes it never frees and is unloaded at exit, so the leak
  # checker blames an unknown module in every process that made a context; the address checks
  # stay on.
  set(_sdl_env "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  if(PAIRHOP_SANITIZE)
    target_compile_definitions(sdl_tests PRIVATE PAIRHOP_QUIET_LEAKS)
    list(APPEND _sdl_env "ASAN_OPTIONS=detect_leaks=0")
  endif()
  # One variable only: discovery splits a list of them.
  gtest_discover_tests(sdl_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen")

  # The executable's window: --frames with --screenshot, and the scenario command screenshot.
  if(TARGET pairhop)
    add_test(NAME desktop.screenshots
             COMMAND ${CMAKE_COMMAND} -DPAIRHOP=$<TARGET_FILE:pairhop>
                     -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/platform/sdl/screenshot.scn
                     -DOUT=${CMAKE_CURRENT_BINARY_DIR}/desktop-screenshots
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/platform/sdl/RunDesktop.cmake)
    set_tests_properties(desktop.screenshots PROPERTIES ENVIRONMENT "${_sdl_env}")
  endif()
endif()
