// Feeds arbitrary bytes to the saved-game reader. Whatever it accepts must save and load back
// unchanged, and whatever it refuses must leave the running game alone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/world.h"
#include "saves/saved_game.h"

namespace {

const tarnovia::GameState& Untouched() {
  static const tarnovia::GameState state = [] {
    tarnovia::GameState s;
    tarnovia::InitWorld(s);
    return s;
  }();
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarnovia;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  GameState running = Untouched();
  if (LoadSavedGame(running, "fuzz.tns", text)) {
    if (!(running == Untouched())) std::abort();
    return 0;
  }
  running.GameLoaded = false;
  const SavedGameRead again = ReadSavedGame(WriteSavedGame(running));
  if (!again.Game || !(*again.Game == running)) std::abort();
  return 0;
}
