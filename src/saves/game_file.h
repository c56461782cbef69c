#pragma once

#include <QString>
#include <optional>
#include <string>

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

// Writes the game under the file name in the saved-games folder, the one way every save goes:
// into a temporary file beside it, flushed, then renamed over the old one, so a kill or a full
// disk leaves the old game or the new one whole. A link is replaced by a plain file of the folder
// (the file it led to is left alone); a name that is not a plain file is refused. Gives the
// reason when nothing was saved.
std::optional<std::string> SaveGameFile(GameSession& session, const QString& fileName);

// The same for one path and one state, with no companions.
std::optional<std::string> WriteGameFile(const QString& path, const GameState& state);

// Whether a file name is one the writer gives its temporary files beside a game ("x.tns.Ab12Cd").
bool IsWriterLeftover(const QString& fileName);

// Removes the writer's temporaries that a kill left in the folder, once nobody has touched them
// for a while.
void RemoveWriterLeftovers(const QString& folder);

}  // namespace tarnovia
