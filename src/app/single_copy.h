#pragma once

#include <QString>

namespace tarnovia {

// The folder of the single-copy lock: the user's runtime folder when it is the user's own and
// closed to others, otherwise a folder of the same kind under the user's cache folder. Never a
// name in a folder anyone can write into, and never under TMPDIR.
QString SingleCopyFolder();

// The lock file in that folder.
QString SingleCopyLockPath();

// Takes the one-copy-per-user lock, held until the program ends. False when another copy of the
// game runs for this user. A lock file that cannot be read, or names a process that is gone or
// is not the game, is stale and taken over. When no safe folder can be had the game still runs.
bool TakeSingleCopyLock();

}  // namespace tarnovia
