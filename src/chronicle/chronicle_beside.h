#pragma once

#include <QString>
#include <string_view>

#include "chronicle/chronicle.h"
#include "game/game_state.h"
#include "saves/game_file.h"

namespace tarnovia {

// "x.chronicle" for "x.tns".
QString ChroniclePathBeside(const QString& savedGamePath);

// The story's file beside a saved game about to be written, tied to the game's bytes. Every save
// (the dialog's and the autosave) writes it after the game.
FileToWrite ChronicleFileBeside(const FileToWrite& savedGame, const Chronicle& chronicle);

// After a game was loaded from `savedGame`: its story when the file beside it belongs to it;
// otherwise the story starts at the loaded turn. Never fails.
void ReadChronicleBeside(const QString& savedGamePath, std::string_view savedGame,
                         const GameState& loaded, Chronicle& chronicle);

// A deleted game takes its story with it.
void RemoveChronicleBeside(const QString& savedGamePath);

}  // namespace tarnovia
