ph_test(audio_tests platform/audio DEPS ph_audio)
if(TARGET audio_tests)
  # The content test reads the game's real sound file.
  target_compile_definitions(audio_tests PRIVATE PH_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
endif()
