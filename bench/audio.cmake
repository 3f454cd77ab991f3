add_executable(audio_bench audio_bench.cpp)
target_link_libraries(audio_bench PRIVATE ph_audio benchmark::benchmark)
ph_warnings(audio_bench)
