# cmake -DROOT=<source folder> -P IncludeDirections.cmake
# Fails, naming each file and include, when a source includes against the layering:
#   platform/ never includes game/ or app/;
#   game/ never includes platform/gl/, platform/sdl/ or app/;
#   app/ outside app/desktop/ and app/web/ never includes platform/gl/ or platform/sdl/ (ph_app
#   builds without the window);
#   platform/<m>/ includes only platform/<m>/ and the engine modules its ph_module() declares;
#   platform/gl/ (the renderer) includes no SDL header, and platform/sdl/ (the window) no GL
#   header: it draws nothing, the renderer does.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source folder> -P IncludeDirections.cmake")
endif()

# The modules each engine module declares: ph_module(ph_<m> <dir> DEPS ph_<x> ...).
set(_modules "")
file(GLOB _module_lists ${ROOT}/platform/CMakeLists.txt ${ROOT}/platform/*/CMakeLists.txt)
foreach(_list ${_module_lists})
  file(READ ${_list} _text)
  string(REGEX MATCHALL "ph_module\\(ph_[a-z]+[^)]*\\)" _calls "${_text}")
  foreach(_call ${_calls})
    string(REGEX MATCH "^ph_module\\(ph_([a-z]+)" _ "${_call}")
    set(_m ${CMAKE_MATCH_1})
    string(REGEX MATCHALL "ph_[a-z]+" _deps "${_call}")
    list(REMOVE_AT _deps 0 1)  # ph_module itself and the module's own name
    list(TRANSFORM _deps REPLACE "^ph_" "")
    list(APPEND _modules ${_m})
    list(APPEND _allowed_${_m} ${_m} ${_deps})  # a module declared twice (per platform) may use both
  endforeach()
endforeach()
list(REMOVE_DUPLICATES _modules)
if(NOT _modules)
  message(FATAL_ERROR "no ph_module() found below ${ROOT}/platform")
endif()

set(_faults "")
# Appends "file: #include ..." to _faults for every include of a path matching `pattern`. Only the
# include lines are read (other lines may hold ; and [ ], which CMake lists do not keep whole).
function(check_includes files pattern why)
  foreach(_f ${files})
    file(STRINGS ${_f} _lines REGEX "^[ \t]*#[ \t]*include")
    foreach(_line IN LISTS _lines)
      if(_line MATCHES "include[ \t]*[\"<]([^\">]+)[\">]")
        set(_path ${CMAKE_MATCH_1})
        if(_path MATCHES "${pattern}")
          file(RELATIVE_PATH _rel ${ROOT} ${_f})
          list(APPEND _faults "${_rel}: #include \"${_path}\" (${why})")
        endif()
      endif()
    endforeach()
  endforeach()
  set(_faults ${_faults} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE _platform ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp)
check_includes("${_platform}" "^(game|app)/" "the engine knows no game")
file(GLOB_RECURSE _game ${ROOT}/game/*.h ${ROOT}/game/*.cpp)
check_includes("${_game}" "^(platform/gl|platform/sdl|app)/" "game code runs headless")
file(GLOB_RECURSE _app ${ROOT}/app/*.h ${ROOT}/app/*.cpp)
list(FILTER _app EXCLUDE REGEX "/app/(desktop|web)/")
check_includes("${_app}" "^platform/(gl|sdl)/"
               "only app/desktop and the page in app/web link the window and the renderer")
file(GLOB_RECURSE _gl ${ROOT}/platform/gl/*.h ${ROOT}/platform/gl/*.cpp)
if(NOT _gl)
  message(FATAL_ERROR "no renderer sources below ${ROOT}/platform/gl")
endif()
check_includes("${_gl}" "^SDL" "the renderer is handed its context: only platform/sdl uses SDL")
file(GLOB_RECURSE _sdl ${ROOT}/platform/sdl/*.h ${ROOT}/platform/sdl/*.cpp)
check_includes("${_sdl}" "^(platform/gl/Gl\\.h|glad/|GLES[0-9]*/|GL/|SDL_opengl)"
               "the window draws nothing: GL calls belong to platform/gl")
# Nor does it call GL through a header of the renderer that includes GL.
foreach(_f ${_sdl})
  file(STRINGS ${_f} _calls REGEX "(^|[^A-Za-z0-9_])gl[A-Z][A-Za-z0-9]*[ \t]*\\(")
  if(_calls)
    file(RELATIVE_PATH _rel ${ROOT} ${_f})
    list(APPEND _faults "${_rel}: calls GL (the window draws nothing: GL calls belong to platform/gl)")
  endif()
endforeach()

foreach(_m ${_modules})
  file(GLOB_RECURSE _files ${ROOT}/platform/${_m}/*.h ${ROOT}/platform/${_m}/*.cpp)
  set(_others "")
  foreach(_o ${_modules})
    if(NOT _o IN_LIST _allowed_${_m})
      list(APPEND _others ${_o})
    endif()
  endforeach()
  if(_others)
    list(JOIN _others "|" _alternatives)
    list(JOIN _allowed_${_m} ", " _declared)
    check_includes("${_files}" "^platform/(${_alternatives})/"
                   "ph_${_m} declares only ${_declared}")
  endif()
endforeach()

list(LENGTH _modules _count)
if(_faults)
  list(JOIN _faults "\n  " _report)
  message(FATAL_ERROR "Includes against the layering:\n  ${_report}")
endif()
message(STATUS "Include directions hold (${_count} engine modules, game/ and app/)")
