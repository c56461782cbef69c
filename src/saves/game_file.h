#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnovia {

class GameSession;
struct GameState;

// What stands under a game's name in the saved-games folder.
enum class GameFileKind {
  Missing,
  PlainFile,
  Link,  // a symbolic link, even one that leads nowhere
  Other  // a folder, a pipe, a device: never a saved game
};
GameFileKind KindOfGameFile(const QString& path);

// One file of a save and the bytes it gets.
struct FileToWrite {
  QString Path;
  std::string Bytes;
};

// What saving the session's game under the file name writes: the game, then whatever belongs
// beside it. Taken from the game as it is now, so the writing may happen later, on any thread.
std::vector<FileToWrite> PrepareGameFiles(GameSession& session, const QString& fileName);

// Writes the whole text crash-safe: into a temporary file beside, flushed, then renamed over the
// target. Any file the game writes whole goes this way.
bool WriteWholeFile(const QString& path, std::string_view text, QString& error);

// Writes the files in order, each the one way every save goes: into a temporary file beside it,
// flushed, then renamed over the old one, so a kill or a full disk leaves the old file or the new
// one whole. A link is replaced by a plain file of the folder (the file it led to is left alone);
// a name that is not a plain file is refused. Stops at the first failure and gives its reason.
std::optional<std::string> WriteGameFiles(const std::vector<FileToWrite>& files);

// Both at once: the save dialog's save.
std::optional<std::string> SaveGameFile(GameSession& session, const QString& fileName);

// Whether a file name is one the writer gives its temporary files beside a game ("x.tns.Ab12Cd").
bool IsWriterLeftover(const QString& fileName);

// Removes the writer's temporaries that a kill left in the folder, once nobody has touched them
// for a while.
void RemoveWriterLeftovers(const QString& folder);

}  // namespace tarnovia
