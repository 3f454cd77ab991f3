add_executable(content_bench ${CMAKE_CURRENT_SOURCE_DIR}/content_bench.cpp)
target_link_libraries(content_bench PRIVATE ph_app benchmark::benchmark)
target_compile_definitions(content_bench PRIVATE PAIRHOP_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
ph_warnings(content_bench)
