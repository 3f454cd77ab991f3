# The performance report's benchmark program (Google Benchmark): the game's headless costs, and
# with --desktop its frame times in the window. scripts/bench runs it.
if(TARGET ph_sdl AND TARGET ph_app)
  add_executable(pairhop_bench ${CMAKE_CURRENT_SOURCE_DIR}/pairhop_bench.cpp
                               ${CMAKE_CURRENT_SOURCE_DIR}/pairhop/Levels.cpp
                               ${CMAKE_CURRENT_SOURCE_DIR}/pairhop/HeadlessBenchmarks.cpp
                               ${CMAKE_CURRENT_SOURCE_DIR}/pairhop/DesktopBenchmarks.cpp)
  target_link_libraries(pairhop_bench PRIVATE ph_sdl ph_app benchmark::benchmark)
  target_compile_definitions(pairhop_bench PRIVATE PAIRHOP_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
  target_include_directories(pairhop_bench PRIVATE ${PROJECT_SOURCE_DIR})
  ph_warnings(pairhop_bench)
endif()

# The empty SDL2 / OpenGL window the game's memory and frame floor are measured beside.
if(TARGET ph_sdl)
  find_package(SDL2 CONFIG REQUIRED)
  add_executable(empty_window ${CMAKE_CURRENT_SOURCE_DIR}/empty_window.cpp)
  target_link_libraries(empty_window PRIVATE SDL2::SDL2)
  ph_warnings(empty_window)
endif()
