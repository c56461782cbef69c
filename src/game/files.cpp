/*
 * Checks a path on disk, with a failed lookup counted as no file rather than thrown.
 */
#include "game/files.h"

#include <filesystem>
#include <system_error>

namespace tarnovia {

bool FileExists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  std::filesystem::path p(path);
  if (!std::filesystem::is_regular_file(p, ec) || ec) return false;
  std::string name = p.filename().string();
  // A leading dot marks a hidden file.
  return !name.empty() && name.front() != '.';
}

}  // namespace tarnovia
