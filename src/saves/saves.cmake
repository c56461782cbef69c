list(APPEND TARNOVIA_RULES_SOURCES
  src/saves/saved_game.cpp
  src/saves/save_texts.cpp
)
list(APPEND TARNOVIA_UI_SOURCES
  src/saves/autosave.cpp
  src/saves/autosave.h
  src/saves/game_file.cpp
  src/saves/game_file.h
  src/saves/save_dialog.cpp
  src/saves/save_dialog.h
  src/saves/load_dialog.cpp
  src/saves/load_dialog.h
)
