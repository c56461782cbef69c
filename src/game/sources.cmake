list(APPEND TARNOVIA_RULES_SOURCES
  src/game/world.cpp
  src/game/numbers.cpp
  src/game/random.cpp
  src/game/files.cpp
  src/game/rule_checks.cpp
)

# The world table is generated from territories.txt, the one list of territories that the map
# script reads too.
set(TARNOVIA_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
add_custom_command(
  OUTPUT ${TARNOVIA_GENERATED_DIR}/game/world_table.inc
  COMMAND ${CMAKE_COMMAND} -DTABLE=${CMAKE_CURRENT_LIST_DIR}/territories.txt
          -DOUTPUT=${TARNOVIA_GENERATED_DIR}/game/world_table.inc
          -P ${CMAKE_SOURCE_DIR}/cmake/world_table.cmake
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/territories.txt ${CMAKE_SOURCE_DIR}/cmake/world_table.cmake
  COMMENT "Generating the world table from territories.txt"
  VERBATIM)
add_custom_target(tarnovia_world_table DEPENDS ${TARNOVIA_GENERATED_DIR}/game/world_table.inc)
list(APPEND TARNOVIA_RULES_SOURCES ${TARNOVIA_GENERATED_DIR}/game/world_table.inc)
