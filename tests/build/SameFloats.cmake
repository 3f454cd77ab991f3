# cmake -DROOT=<source folder> -P SameFloats.cmake
# Fails, naming each file and line, where code that shapes the game's state calls the C library's
# trigonometry (std::sin, cosf, ...): each C library rounds those its own way, so the desktop and
# the browser build would part in the last bit. platform/core/Math.h has the ones that come out the
# same everywhere (math::Sin, Cos, Tan, Asin, Acos, Atan2, Exp2, Log2). Pictures and sound
# (platform/gl, platform/sdl, platform/web, platform/audio) never reach the game's state.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source folder> -P SameFloats.cmake")
endif()

file(GLOB_RECURSE _files ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp ${ROOT}/game/*.h
     ${ROOT}/game/*.cpp ${ROOT}/app/*.h ${ROOT}/app/*.cpp)
list(FILTER _files EXCLUDE REGEX "/platform/(gl|sdl|web|audio)/")
list(FILTER _files EXCLUDE REGEX "/platform/core/Math\\.cpp$")
set(_call "(std::|[^A-Za-z0-9_:.])(sin|cos|tan|asin|acos|atan|atan2|exp2|log2)f?[ \t]*\\(")
set(_faults "")
foreach(_f ${_files})
  file(STRINGS ${_f} _lines REGEX "${_call}")
  foreach(_line IN LISTS _lines)
    string(REGEX REPLACE "//.*$" "" _code "${_line}")
    if(_code MATCHES "${_call}")
      file(RELATIVE_PATH _rel ${ROOT} ${_f})
      string(STRIP "${_line}" _shown)
      list(APPEND _faults "${_rel}: ${_shown}")
    endif()
  endforeach()
endforeach()
if(_faults)
  list(JOIN _faults "\n  " _report)
  message(FATAL_ERROR "The C library's trigonometry, which rounds differently in each build "
                      "(use math::Sin and its kind from platform/core/Math.h):\n  ${_report}")
endif()
message(STATUS "No C library trigonometry in the game's state")
