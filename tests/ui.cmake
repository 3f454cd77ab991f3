ph_test(ui_tests platform/ui DEPS ph_ui)
