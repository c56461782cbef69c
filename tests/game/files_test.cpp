#include "game/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace tarnovia {
namespace {

// A save the player cannot see in the folder is not offered as one to overwrite.
TEST(Files, AHiddenFileDoesNotCountAsASave) {
  namespace fs = std::filesystem;
  const fs::path folder =
      fs::temp_directory_path() / ("tarnovia-files-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  for (const char* name : {"game.tns", ".game.tns"}) std::ofstream(folder / name) << "x";
  EXPECT_TRUE(FileExists((folder / "game.tns").string()));
  EXPECT_FALSE(FileExists((folder / ".game.tns").string()));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace tarnovia
