list(APPEND TARNOVIA_RULES_TESTS
  saves/saved_game_test.cpp
  saves/save_texts_test.cpp
)

# The reader under libFuzzer (clang only). The rules files are compiled in, so that the fuzzer
# sees their branches. Run it longer by hand with:
#   saves_reader_fuzz -max_total_time=600 <work folder> tests/saves/corpus
if(TARNOVIA_FUZZ)
  tarnovia_fuzz_target(saves_reader_fuzz saves/reader_fuzz.cpp
    saves/saved_game.cpp saves/save_texts.cpp game/world.cpp game/numbers.cpp game/texts.cpp)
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
