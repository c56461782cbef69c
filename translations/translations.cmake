# The game's catalogues: lupdate finds the texts (tr(), QT_TRANSLATE_NOOP and the rules' Tr()),
# lrelease compiles them into the windows library's resources under :/i18n.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

# A new language is one more line here and its copy of a .ts file.
set(TARNOVIA_LANGUAGES
  de
  es
  fr
)

set(TARNOVIA_TS_FILES)
foreach(language ${TARNOVIA_LANGUAGES})
  list(APPEND TARNOVIA_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/tarnovia_${language}.ts)
endforeach()
file(GLOB TARNOVIA_TEXT_SOURCES CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*/*.cpp ${PROJECT_SOURCE_DIR}/src/*/*.h)
set(TARNOVIA_LUPDATE_OPTIONS -tr-function-alias translate+=Tr -locations none -no-obsolete)
qt_add_translations(tarnovia_ui
  TS_FILES ${TARNOVIA_TS_FILES}
  SOURCES ${TARNOVIA_TEXT_SOURCES}
  LUPDATE_OPTIONS ${TARNOVIA_LUPDATE_OPTIONS})
