# The window program: our Windows-shaped platform layer with its two backends, the user-interface
# code of every subsystem, and the ombrix executable.
set(CMAKE_AUTOMOC ON)

file(GLOB OMBRIX_PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/*.cpp)
file(GLOB OMBRIX_HEADLESS_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/headless/*.cpp)
file(GLOB OMBRIX_QT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/qt/*.cpp
                                              ${CMAKE_SOURCE_DIR}/platform/qt/*.h)
file(GLOB OMBRIX_RESOURCE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.cpp)
file(GLOB_RECURSE OMBRIX_SHELL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/shell/*.cpp)
list(FILTER OMBRIX_SHELL_SOURCES EXCLUDE REGEX "/shell/main\\.cpp$")
ombrix_collect_ui_sources(OMBRIX_SUBSYSTEM_UI_SOURCES ${OMBRIX_CORE_DIRS})

if(OMBRIX_PLATFORM_SOURCES OR OMBRIX_RESOURCE_SOURCES OR OMBRIX_SHELL_SOURCES OR OMBRIX_SUBSYSTEM_UI_SOURCES)
  # Everything that speaks only our platform/ headers: no Qt here either.
  add_library(ombrix_ui STATIC ${OMBRIX_PLATFORM_SOURCES} ${OMBRIX_RESOURCE_SOURCES}
                               ${OMBRIX_SHELL_SOURCES} ${OMBRIX_SUBSYSTEM_UI_SOURCES})
  target_link_libraries(ombrix_ui PUBLIC ombrix_core)
  set_target_properties(ombrix_ui PROPERTIES AUTOMOC OFF)
endif()

if(OMBRIX_HEADLESS_SOURCES)
  add_library(ombrix_platform_headless STATIC ${OMBRIX_HEADLESS_SOURCES})
  target_link_libraries(ombrix_platform_headless PUBLIC ombrix_ui)
  set_target_properties(ombrix_platform_headless PROPERTIES AUTOMOC OFF)
endif()

# Links `target` with library `name` and defines `flag` when the library and `header` are
# found; the code built without them does without.
function(ombrix_use_optional_library target name header flag)
  find_library(OMBRIX_${flag}_LIBRARY ${name})
  find_path(OMBRIX_${flag}_INCLUDE ${header})
  if(OMBRIX_${flag}_LIBRARY AND OMBRIX_${flag}_INCLUDE)
    target_link_libraries(${target} PRIVATE ${OMBRIX_${flag}_LIBRARY})
    target_compile_definitions(${target} PRIVATE ${flag}=1)
  endif()
endfunction()

if(OMBRIX_QT_SOURCES)
  add_library(ombrix_platform_qt STATIC ${OMBRIX_QT_SOURCES})
  target_link_libraries(ombrix_platform_qt PUBLIC ombrix_ui Qt6::Widgets Qt6::Gui Qt6::PrintSupport)
  # The window manager's frame is asked of it over X connections of our own and Qt's.
  ombrix_use_optional_library(ombrix_platform_qt xcb xcb/xcb.h OMBRIX_HAVE_XCB)
  # The font configuration is read on a thread of its own at start-up (Qt reads it too).
  ombrix_use_optional_library(ombrix_platform_qt fontconfig fontconfig/fontconfig.h OMBRIX_HAVE_FONTCONFIG)
endif()

if(EXISTS ${CMAKE_SOURCE_DIR}/shell/main.cpp AND TARGET ombrix_platform_qt)
  add_executable(ombrix ${CMAKE_SOURCE_DIR}/shell/main.cpp)
  target_link_libraries(ombrix PRIVATE ombrix_platform_qt)
  target_compile_definitions(ombrix PRIVATE OMBRIX_VERSION="${PROJECT_VERSION}")

  # The help book beside the program: ombrix.hlp/ with one page per help context.
  file(GLOB OMBRIX_HELP_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/help/*.html)
  add_custom_target(ombrix_help ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:ombrix>/ombrix.hlp
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OMBRIX_HELP_PAGES} $<TARGET_FILE_DIR:ombrix>/ombrix.hlp
    SOURCES ${OMBRIX_HELP_PAGES})
  add_dependencies(ombrix ombrix_help)
endif()

# `cmake --install`: the program with its help book beside it, and the desktop entry and icon
# that make it the viewer for its picture types.
if(TARGET ombrix)
  include(GNUInstallDirs)
  install(TARGETS ombrix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${OMBRIX_HELP_PAGES} DESTINATION ${CMAKE_INSTALL_BINDIR}/ombrix.hlp)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/ombrix.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/ombrix.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
