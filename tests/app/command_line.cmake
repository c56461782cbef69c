add_test(NAME command_line_test
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/command_line_test.sh $<TARGET_FILE:tarnovia>)
set_tests_properties(command_line_test PROPERTIES TIMEOUT 60)
