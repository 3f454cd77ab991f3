# The browser build, made with emcmake (scripts/web): WebAssembly through Debian's emscripten,
# with its libraries from the prefix that scripts/web-deps fills.
#
# - Every C++ file sees Libcxx13Shim.h, which fills in the C++20 parts this toolchain's library
#   lacks; no other build includes it.
# - The engine's routines are coroutines, which this compiler lowers with tail calls; exceptions
#   need their flag at compile and link time alike.
# - The benchmarks need Google Benchmark, which has no browser build; the unit tests need
#   GoogleTest likewise, so this build's tests are the scenario suite and the page (tests/web).
string(APPEND CMAKE_CXX_FLAGS " -include ${CMAKE_CURRENT_LIST_DIR}/Libcxx13Shim.h")
add_compile_options(-fexceptions -mtail-call)
# The shim hands the compiler the library's experimental coroutine types, which it warns about.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
add_link_options(-fexceptions -mtail-call -sALLOW_MEMORY_GROWTH=1)
set(PAIRHOP_BENCH OFF CACHE BOOL "Build the benchmarks" FORCE)

# The libraries come only from the folder scripts/web-deps filled, never from the host (its
# headers are not for this target) nor from the compiler's own SDL2 package, which would try to
# download its port.
set(PAIRHOP_WEB_DEPS "" CACHE PATH "The libraries scripts/web-deps built for the browser build")
if(NOT EXISTS "${PAIRHOP_WEB_DEPS}/.complete")
  message(FATAL_ERROR "PAIRHOP_WEB_DEPS must name a folder that scripts/web-deps finished "
                      "(got '${PAIRHOP_WEB_DEPS}'); scripts/web sets it")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${PAIRHOP_WEB_DEPS})
set(SDL2_DIR ${PAIRHOP_WEB_DEPS}/lib/cmake/SDL2)
set(ENV{PKG_CONFIG_PATH} ${PAIRHOP_WEB_DEPS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_LIBDIR} ${PAIRHOP_WEB_DEPS}/lib/pkgconfig)

# The linker's JavaScript optimiser needs node's acorn module, which Debian installs where only
# Debian's own node looks; another node (from elsewhere) is pointed there.
execute_process(COMMAND node -e "require('acorn')" RESULT_VARIABLE _acorn OUTPUT_QUIET ERROR_QUIET)
if(NOT _acorn EQUAL 0 AND EXISTS /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()
