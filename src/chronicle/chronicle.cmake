list(APPEND TARNOVIA_RULES_SOURCES
  src/chronicle/chronicle.cpp
  src/chronicle/chronicle_view.cpp
  src/chronicle/chronicle_file.cpp
  src/chronicle/chronicle_export.cpp
  src/chronicle/chronicle_texts.cpp
)
list(APPEND TARNOVIA_UI_SOURCES
  src/chronicle/chronicle_beside.cpp
  src/chronicle/chronicle_window.cpp
  src/chronicle/chronicle_access.cpp
  src/chronicle/chart_module.cpp
)

# The charts live in a module of their own, loaded when the chronicle first shows them: linking
# Qt Charts into the program slowed its start by about a third.
function(tarnovia_add_charts_module)
  find_package(Qt6 REQUIRED COMPONENTS Charts)
  add_library(tarnovia_charts MODULE src/chronicle/chart_panel.cpp)
  target_include_directories(tarnovia_charts PRIVATE src)
  target_link_libraries(tarnovia_charts PRIVATE Qt6::Widgets Qt6::Charts)
  set_target_properties(tarnovia_charts PROPERTIES PREFIX "" AUTOMOC OFF
                        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  target_compile_definitions(tarnovia_ui PRIVATE TARNOVIA_LIBDIR="${CMAKE_INSTALL_LIBDIR}")
  add_dependencies(tarnovia_ui tarnovia_charts)
  install(TARGETS tarnovia_charts LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tarnovia)
endfunction()
