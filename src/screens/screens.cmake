list(APPEND TARNOVIA_UI_SOURCES
  src/screens/look.cpp
  src/screens/messages.cpp
  src/screens/label_button.cpp
  src/screens/access_keys.cpp
  src/screens/game_window.cpp
  src/screens/game_session.cpp
  src/screens/sound_player.cpp
  src/screens/svg_picture.cpp
  src/screens/picture_texts.cpp
  src/screens/map_picture.cpp
  src/screens/map_view.cpp
  src/screens/paint_clock.cpp
  src/screens/report_window.cpp
  src/screens/main_map_window.cpp
)
