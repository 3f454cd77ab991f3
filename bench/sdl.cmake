# Frame times of the desktop renderer (a timing program, not Google Benchmark: it reports p50 and
# p95 per scene). It draws the pixel tests' board, so it compiles that file too.
if(TARGET ph_sdl)
  add_executable(sdl_bench ${CMAKE_CURRENT_SOURCE_DIR}/sdl_bench.cpp
                           ${PROJECT_SOURCE_DIR}/tests/platform/sdl/BoardScene.cpp)
  target_link_libraries(sdl_bench PRIVATE ph_sdl)
  target_include_directories(sdl_bench PRIVATE ${PROJECT_SOURCE_DIR})
  ph_warnings(sdl_bench)
endif()
