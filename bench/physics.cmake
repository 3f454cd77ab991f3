add_executable(physics_bench ${CMAKE_CURRENT_SOURCE_DIR}/physics_bench.cpp)
target_link_libraries(physics_bench PRIVATE ph_physics benchmark::benchmark)
ph_warnings(physics_bench)
