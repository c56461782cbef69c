list(APPEND TARNOVIA_RULES_TESTS
  saves/saved_game_test.cpp
  saves/save_texts_test.cpp
)

# The reader under libFuzzer (clang only). The rules files are compiled in, so that the fuzzer
# sees their branches. Run it longer by hand with:
#   saves_reader_fuzz -max_total_time=600 <work folder> tests/saves/corpus
if(TARNOVIA_FUZZ)
  add_executable(saves_reader_fuzz saves/reader_fuzz.cpp
    ${CMAKE_SOURCE_DIR}/src/saves/saved_game.cpp
    ${CMAKE_SOURCE_DIR}/src/saves/save_texts.cpp
    ${CMAKE_SOURCE_DIR}/src/game/world.cpp
    ${CMAKE_SOURCE_DIR}/src/game/numbers.cpp
    ${CMAKE_SOURCE_DIR}/src/game/texts.cpp)
  target_include_directories(saves_reader_fuzz PRIVATE ${CMAKE_SOURCE_DIR}/src ${TARNOVIA_GENERATED_DIR})
  target_compile_options(saves_reader_fuzz PRIVATE -fsanitize=fuzzer,address,undefined
                         -fno-sanitize-recover=undefined)
  target_link_options(saves_reader_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  set_target_properties(saves_reader_fuzz PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/saves_fuzz_work)
  add_test(NAME saves_reader_fuzz
           COMMAND saves_reader_fuzz -max_total_time=30 -timeout=5 -max_len=131072
                   ${CMAKE_CURRENT_BINARY_DIR}/saves_fuzz_work
                   ${CMAKE_CURRENT_SOURCE_DIR}/saves/corpus)
  set_tests_properties(saves_reader_fuzz PROPERTIES TIMEOUT 120)
endif()

tarnovia_ui_test(save_dialog_test saves/save_dialog_test.cpp)
tarnovia_ui_test(load_dialog_test saves/load_dialog_test.cpp)
tarnovia_ui_test(autosave_test saves/autosave_test.cpp)
