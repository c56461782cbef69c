tarnovia_ui_test(main_map_test screens/main_map_test.cpp)
tarnovia_ui_test(pictures_test screens/pictures_test.cpp)
tarnovia_ui_test(sound_player_test screens/sound_player_test.cpp)
target_compile_definitions(sound_player_test PRIVATE
  TARNOVIA_SOUND_MODULE_DIR="$<TARGET_FILE_DIR:tarnovia_sound>")
# The sound libraries are not loaded at start: the program links none of them.
add_test(NAME program_starts_without_sound_libraries
         COMMAND sh -c "! ldd \"$0\" | grep -i -e multimedia -e pulse" $<TARGET_FILE:tarnovia>)
