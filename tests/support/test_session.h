#pragma once

#include <QString>
#include <QTemporaryDir>

#include "game/random.h"
#include "screens/game_session.h"
#include "support/recording_messages.h"
#include "support/recording_view.h"

class QWidget;

namespace tarnovia::testing {

// A game session for window tests: scripted draws, recorded message boxes, silent sound, a
// temporary saves folder, a program end that only takes note, and, when asked, a recording view.
class TestSession {
 public:
  TestSession();
  ~TestSession();

  GameSession session;
  RecordingMessages messages;
  ScriptedRandom* random = nullptr;  // owned by the session
  QTemporaryDir saves;
  int programEnds = 0;

  GameState& state() { return session.State; }
  // Lets the dialogs show into `view` instead of a main map.
  void RecordView() { session.SetView(&view); }

  RecordingView view;
};

// Saves a picture of the widget when TARNOVIA_SHOTS names a folder; returns the file or empty.
QString SaveShot(QWidget* widget, const QString& name);

}  // namespace tarnovia::testing
