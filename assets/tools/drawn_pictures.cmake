# Pictures drawn at build time at densities 1 and 2: the title screen's logo, which takes longer
# to draw than the rest of the title screen to build, and the window icon at the sizes the window
# system takes, which took 20 ms of the title screen's first moments.
add_executable(tarnovia_draw_pictures ${CMAKE_CURRENT_LIST_DIR}/draw_pictures.cpp)
target_link_libraries(tarnovia_draw_pictures PRIVATE Qt6::Gui Qt6::Svg)
set_target_properties(tarnovia_draw_pictures PROPERTIES AUTOMOC OFF)

set(TARNOVIA_DRAWN_DIR ${CMAKE_BINARY_DIR}/drawn)
set(TARNOVIA_DRAWN ${TARNOVIA_DRAWN_DIR}/logo-208x100@1.png ${TARNOVIA_DRAWN_DIR}/logo-208x100@2.png)
set(TARNOVIA_DRAWN_ALSO)
set(TARNOVIA_ICON_SIZES)
# The window system takes the icon in pixels, whatever the density: only the first kind is kept.
foreach(size 16 32 64 128)
  list(APPEND TARNOVIA_DRAWN ${TARNOVIA_DRAWN_DIR}/icon-${size}x${size}@1.png)
  list(APPEND TARNOVIA_DRAWN_ALSO ${TARNOVIA_DRAWN_DIR}/icon-${size}x${size}@2.png)
  list(APPEND TARNOVIA_ICON_SIZES ${PROJECT_SOURCE_DIR}/assets/icon.svg ${size} ${size})
endforeach()
add_custom_command(
  OUTPUT ${TARNOVIA_DRAWN} ${TARNOVIA_DRAWN_ALSO}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:tarnovia_draw_pictures> ${TARNOVIA_DRAWN_DIR}
          ${PROJECT_SOURCE_DIR}/assets/logo.svg 208 100 ${TARNOVIA_ICON_SIZES}
  DEPENDS tarnovia_draw_pictures ${PROJECT_SOURCE_DIR}/assets/logo.svg
          ${PROJECT_SOURCE_DIR}/assets/icon.svg
  COMMENT "Drawing the logo and the icon at densities 1 and 2"
  VERBATIM)
qt_add_resources(tarnovia_ui tarnovia_drawn PREFIX "/drawn" BASE ${TARNOVIA_DRAWN_DIR}
                 FILES ${TARNOVIA_DRAWN})
