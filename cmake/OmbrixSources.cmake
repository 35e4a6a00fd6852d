# Source collection by folder, so that adding a file to a subsystem needs no CMake edit.
#
# A subsystem's user interface (its dialog procedures, commands and window procedures) lives in
# its own ui/ folder and builds into ombrix_ui; everything else in a subsystem folder is core
# and builds into ombrix_core.

set(OMBRIX_UI_FOLDER_PATTERN "/ui/[^/]+$")

function(ombrix_collect_core_sources out)
  set(result)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(FILTER found EXCLUDE REGEX "${OMBRIX_UI_FOLDER_PATTERN}")
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(ombrix_collect_ui_sources out)
  set(result)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/ui/*.cpp)
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Every source and header under the folders given, split into core files and ui/ files.
function(ombrix_split_files core_out ui_out)
  set(core)
  set(ui)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    foreach(f ${found})
      if(f MATCHES "${OMBRIX_UI_FOLDER_PATTERN}")
        list(APPEND ui ${f})
      else()
        list(APPEND core ${f})
      endif()
    endforeach()
  endforeach()
  set(${core_out} ${core} PARENT_SCOPE)
  set(${ui_out} ${ui} PARENT_SCOPE)
endfunction()

# The #include lines of `file` whose target matches `pattern`.
function(ombrix_includes_matching out file pattern)
  file(STRINGS ${file} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]${pattern}")
  set(${out} "${hits}" PARENT_SCOPE)
endfunction()

function(ombrix_refuse file hits why)
  file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${file})
  message(FATAL_ERROR "${name}: ${hits}\n${why}")
endfunction()

# The layer rules, checked on every configure:
# - a core file (and the CLI, which links only the core) includes nothing of the window
#   program: no platform/, shell/, resources/, no subsystem ui/ folder, no Qt;
# - a subsystem's ui/ file sees the window program only through the facade shell/app.h.
function(ombrix_check_layers)
  ombrix_split_files(core ui ${ARGN})
  file(GLOB_RECURSE cli CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cli/*.cpp ${CMAKE_SOURCE_DIR}/cli/*.h)
  foreach(f ${core} ${cli})
    ombrix_includes_matching(hits ${f} "((platform|shell|resources)/|[a-z_]+/ui/|Q[A-Za-z]|qt)")
    if(hits)
      ombrix_refuse(${f} "${hits}"
        "The core builds without the window program: this code belongs in the subsystem's ui/ folder.")
    endif()
  endforeach()
  foreach(f ${ui})
    ombrix_includes_matching(hits ${f} "shell/")
    list(FILTER hits EXCLUDE REGEX "[<\"]shell/app\\.h[>\"]")
    if(hits)
      ombrix_refuse(${f} "${hits}"
        "A subsystem's ui/ files see the window program through shell/app.h only: add what is missing there.")
    endif()
  endforeach()
endfunction()
