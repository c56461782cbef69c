list(APPEND TARNOVIA_UI_SOURCES
  src/app/single_copy.cpp
  src/app/single_copy.h
)
