ph_test(input_tests platform/input DEPS ph_input)
