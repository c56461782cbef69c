#pragma once

#include <QString>
#include <QTemporaryDir>

#include "game/random.h"
#include "screens/game_session.h"
#include "support/recording_messages.h"

class QWidget;

namespace tarnovia::testing {

// A game session for window tests: scripted draws, recorded message boxes, silent sound, a
// temporary saves folder, and a program end that only takes note.
class TestSession {
 public:
  TestSession();
  ~TestSession();

  GameSession session;
  RecordingMessages messages;
  ScriptedRandom* random = nullptr;  // owned by the session
  QTemporaryDir saves;
  int programEnds = 0;

  GameState& state() { return session.state; }
};

// Saves a picture of the widget when TARNOVIA_SHOTS names a folder; returns the file or empty.
QString SaveShot(QWidget* widget, const QString& name);

}  // namespace tarnovia::testing
