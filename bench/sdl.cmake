# Frame times of the desktop renderer (a timing program, not Google Benchmark: it reports p50 and
# p95 per scene). It draws the pixel tests' board, so it compiles that file too, and the game's
# first level from its content through the scenario runner of the app's parts.
if(TARGET ph_sdl AND TARGET ph_app)
  add_executable(sdl_bench ${CMAKE_CURRENT_SOURCE_DIR}/sdl_bench.cpp
                           ${PROJECT_SOURCE_DIR}/tests/platform/sdl/BoardScene.cpp)
  target_link_libraries(sdl_bench PRIVATE ph_sdl ph_app)
  target_compile_definitions(sdl_bench PRIVATE PAIRHOP_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
  target_include_directories(sdl_bench PRIVATE ${PROJECT_SOURCE_DIR})
  ph_warnings(sdl_bench)
endif()
