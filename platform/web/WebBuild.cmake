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
# A phone downloads the program: it is optimised for size, across the whole program at link time
# (each step measured on the page's program, gzipped: -O3 1238 KiB, -Oz 1022 KiB, -Oz with link-
# time optimisation 1002 KiB).
foreach(_lang C CXX)
  set(CMAKE_${_lang}_FLAGS_RELEASE "-Oz -flto -DNDEBUG" CACHE STRING "" FORCE)
endforeach()
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Oz -flto" CACHE STRING "" FORCE)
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

# Node runs the tests: the scenario runner and the browser test. The runner's coroutines use
# WebAssembly tail calls, which node has on from version 20; an older node (Debian 12's own is 18)
# is asked for them. (The compiler's toolchain file would name node too, and emcmake a flag that
# node 20 refuses.)
find_program(PAIRHOP_NODE NAMES node nodejs REQUIRED)
execute_process(COMMAND ${PAIRHOP_NODE} --version OUTPUT_VARIABLE _node OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE "^v" "" _node "${_node}")
set(CMAKE_CROSSCOMPILING_EMULATOR ${PAIRHOP_NODE})
if(_node VERSION_LESS 20)
  list(APPEND CMAKE_CROSSCOMPILING_EMULATOR --experimental-wasm-return-call)
endif()

# The linker's JavaScript optimiser needs node's acorn module, which Debian installs where only
# Debian's own node looks; another node (from elsewhere) is pointed there.
execute_process(COMMAND ${PAIRHOP_NODE} -e "require('acorn')" RESULT_VARIABLE _acorn OUTPUT_QUIET ERROR_QUIET)
if(NOT _acorn EQUAL 0 AND EXISTS /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()
