ph_test(services_tests platform/services DEPS ph_services)
