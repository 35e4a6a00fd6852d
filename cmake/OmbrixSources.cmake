# Source collection by folder, so that adding a file to a subsystem needs no CMake edit.
#
# Files named *_dialog.cpp, *_command.cpp, *_wndproc.cpp and *_window.cpp are user-interface
# code (dialog procedures, commands, window procedures); they build into ombrix_ui, everything
# else in a subsystem folder into ombrix_core.

set(OMBRIX_UI_FILE_PATTERN "_(dialog|command|wndproc|window)\\.cpp$")

function(ombrix_collect_core_sources out)
  set(result)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    foreach(f ${found})
      if(NOT f MATCHES "${OMBRIX_UI_FILE_PATTERN}")
        list(APPEND result ${f})
      endif()
    endforeach()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(ombrix_collect_ui_sources out)
  set(result)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    foreach(f ${found})
      if(f MATCHES "${OMBRIX_UI_FILE_PATTERN}")
        list(APPEND result ${f})
      endif()
    endforeach()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The core links no Qt: refuse to configure when one of its sources or headers includes Qt.
function(ombrix_forbid_qt_includes)
  set(files ${ARGN})
  foreach(dir ${OMBRIX_CORE_DIRS})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND files ${headers})
  endforeach()
  foreach(f ${files})
    if(f MATCHES "${OMBRIX_UI_FILE_PATTERN}")
      continue()
    endif()
    file(STRINGS ${f} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt)")
    if(hits)
      message(FATAL_ERROR "Core file ${f} includes Qt (${hits}); the core must stay free of Qt")
    endif()
  endforeach()
endfunction()
