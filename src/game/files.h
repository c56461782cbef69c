#pragma once

#include <string>

namespace tarnovia {

// True when the path names an existing ordinary, non-hidden file. Never fails.
bool FileExists(const std::string& path);

}  // namespace tarnovia
