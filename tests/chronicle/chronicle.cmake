list(APPEND TARNOVIA_RULES_TESTS
  chronicle/chronicle_test.cpp
  chronicle/chronicle_file_test.cpp
)
tarnovia_ui_test(chronicle_window_test chronicle/chronicle_window_test.cpp)

# The reader under libFuzzer (clang only), with the rules files it needs compiled in:
#   chronicle_reader_fuzz -max_total_time=600 <work folder> tests/chronicle/corpus
if(TARNOVIA_FUZZ)
  add_executable(chronicle_reader_fuzz chronicle/reader_fuzz.cpp
    ${CMAKE_SOURCE_DIR}/src/chronicle/chronicle.cpp
    ${CMAKE_SOURCE_DIR}/src/chronicle/chronicle_file.cpp
    ${CMAKE_SOURCE_DIR}/src/chronicle/chronicle_export.cpp
    ${CMAKE_SOURCE_DIR}/src/chronicle/chronicle_texts.cpp
    ${CMAKE_SOURCE_DIR}/src/game/numbers.cpp
    ${CMAKE_SOURCE_DIR}/src/game/texts.cpp
    ${CMAKE_SOURCE_DIR}/src/game/world.cpp)
  target_include_directories(chronicle_reader_fuzz PRIVATE ${CMAKE_SOURCE_DIR}/src
                             ${TARNOVIA_GENERATED_DIR})
  target_compile_options(chronicle_reader_fuzz PRIVATE -fsanitize=fuzzer,address,undefined
                         -fno-sanitize-recover=undefined)
  target_link_options(chronicle_reader_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  set_target_properties(chronicle_reader_fuzz PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endif()
