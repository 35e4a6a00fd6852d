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

if(OMBRIX_QT_SOURCES)
  add_library(ombrix_platform_qt STATIC ${OMBRIX_QT_SOURCES})
  target_link_libraries(ombrix_platform_qt PUBLIC ombrix_ui Qt6::Widgets Qt6::Gui Qt6::PrintSupport)
  # The window manager's frame is asked of it through the X connection Qt already has.
  find_library(OMBRIX_XCB_LIBRARY xcb)
  find_path(OMBRIX_XCB_INCLUDE xcb/xcb.h)
  if(OMBRIX_XCB_LIBRARY AND OMBRIX_XCB_INCLUDE)
    target_link_libraries(ombrix_platform_qt PRIVATE ${OMBRIX_XCB_LIBRARY})
    target_compile_definitions(ombrix_platform_qt PRIVATE OMBRIX_HAVE_XCB=1)
  endif()
  # Font configuration read on a thread of its own at start-up (Qt reads it through fontconfig).
  find_library(OMBRIX_FONTCONFIG_LIBRARY fontconfig)
  find_path(OMBRIX_FONTCONFIG_INCLUDE fontconfig/fontconfig.h)
  if(OMBRIX_FONTCONFIG_LIBRARY AND OMBRIX_FONTCONFIG_INCLUDE)
    target_link_libraries(ombrix_platform_qt PRIVATE ${OMBRIX_FONTCONFIG_LIBRARY})
    target_compile_definitions(ombrix_platform_qt PRIVATE OMBRIX_HAVE_FONTCONFIG=1)
  endif()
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
