list(APPEND TARNOVIA_RULES_TESTS
  chronicle/chronicle_test.cpp
  chronicle/chronicle_file_test.cpp
)
tarnovia_ui_test(chronicle_window_test chronicle/chronicle_window_test.cpp)

# The reader under libFuzzer (clang only), with the rules files it needs compiled in:
#   chronicle_reader_fuzz -max_total_time=600 <work folder> tests/chronicle/corpus
if(TARNOVIA_FUZZ)
  tarnovia_fuzz_target(chronicle_reader_fuzz chronicle/reader_fuzz.cpp
    chronicle/chronicle.cpp chronicle/chronicle_file.cpp chronicle/chronicle_export.cpp
    chronicle/chronicle_texts.cpp game/numbers.cpp game/texts.cpp game/world.cpp)
endif()
