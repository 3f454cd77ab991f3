ph_test(prefs_tests platform/prefs DEPS ph_prefs)
