list(APPEND TARNOVIA_RULES_SOURCES
  src/game/world.cpp
  src/game/numbers.cpp
  src/game/random.cpp
  src/game/files.cpp
  src/game/rule_checks.cpp
  src/game/texts.cpp
  src/game/common_texts.cpp
)

# The world table is generated from territories.txt, the one list of territories that the map
# script reads too. It is made when CMake configures, which it does again by itself on the next
# build after the table changes, so every target of any folder finds it ready.
set(TARNOVIA_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_CURRENT_LIST_DIR}/territories.txt ${CMAKE_SOURCE_DIR}/cmake/world_table.cmake)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DTABLE=${CMAKE_CURRENT_LIST_DIR}/territories.txt
          -DOUTPUT=${TARNOVIA_GENERATED_DIR}/game/world_table.inc
          -P ${CMAKE_SOURCE_DIR}/cmake/world_table.cmake
  RESULT_VARIABLE world_table_result
  ERROR_VARIABLE world_table_error)
if(NOT world_table_result EQUAL 0)
  string(REGEX MATCH "^[^\n]*" world_table_error "${world_table_error}")
  message(FATAL_ERROR "${world_table_error}")
endif()
