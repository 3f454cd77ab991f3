add_executable(group_bench ${CMAKE_CURRENT_SOURCE_DIR}/group_bench.cpp)
target_link_libraries(group_bench PRIVATE ph_app benchmark::benchmark)
target_compile_definitions(group_bench PRIVATE PAIRHOP_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
ph_warnings(group_bench)
