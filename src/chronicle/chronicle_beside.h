#pragma once

#include <QString>
#include <string_view>

#include "chronicle/chronicle.h"
#include "game/game_state.h"

namespace tarnovia {

class GameSession;

// Writes the whole text crash-safe: into a temporary file beside, then renamed over the target.
bool WriteWholeFile(const QString& path, std::string_view text, QString& error);

// "x.chronicle" for "x.tns".
QString ChroniclePathBeside(const QString& savedGamePath);

// Writes the story beside a saved game just written with `savedGame`, crash-safe like the game.
bool WriteChronicleBeside(const QString& savedGamePath, std::string_view savedGame,
                          const Chronicle& chronicle, QString* error = nullptr);
// The save dialog's form: tells the player when only the story could not be written.
void KeepChronicleBeside(GameSession& session, const QString& savedGamePath,
                         std::string_view savedGame);

// After a game was loaded from `savedGame`: its story when the file beside it belongs to it;
// otherwise the story starts at the loaded turn. Never fails.
void ReadChronicleBeside(const QString& savedGamePath, std::string_view savedGame,
                         const GameState& loaded, Chronicle& chronicle);

// A deleted game takes its story with it.
void RemoveChronicleBeside(const QString& savedGamePath);

}  // namespace tarnovia
