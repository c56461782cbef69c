list(APPEND TARNOVIA_RULES_SOURCES
  src/actions/buy.cpp
  src/actions/sell.cpp
  src/actions/trade.cpp
  src/actions/upgrade.cpp
)
list(APPEND TARNOVIA_UI_SOURCES
  src/actions/buy_dialog.cpp src/actions/buy_dialog.h
  src/actions/sell_dialog.cpp src/actions/sell_dialog.h
  src/actions/upgrade_dialog.cpp src/actions/upgrade_dialog.h
)
