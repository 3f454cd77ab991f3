ph_test(render_tests platform/render DEPS ph_render)
