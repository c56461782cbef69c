list(APPEND TARNOVIA_RULES_TESTS
  hardening/long_games_test.cpp
)
# The real program under a virtual X display: lock files, racing starts, and a killed game
# resumed from its autosave.
add_test(NAME hardening_restart
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/hardening/restart_test.sh $<TARGET_FILE:tarnovia>)
set_tests_properties(hardening_restart PROPERTIES TIMEOUT 180 LABELS display
                     RESOURCE_LOCK virtual_display)
