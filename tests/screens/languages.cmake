tarnovia_ui_test(languages_test screens/languages_test.cpp)
add_test(NAME translations_complete
         COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check_translations.sh
                 $<TARGET_FILE:Qt6::lupdate> $<TARGET_FILE:Qt6::lrelease>)
