ph_test(physics_tests platform/physics DEPS ph_physics)
