// Feeds arbitrary bytes to the chronicle reader, under the fingerprint the bytes name, for every
// number of players. Whatever it accepts must write and read back unchanged and show as a log
// and as figures.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "chronicle/chronicle_export.h"
#include "chronicle/chronicle_file.h"

namespace {

// The number after "fingerprint " on the second line, so that the fuzzer gets past it.
std::uint64_t NamedFingerprint(std::string_view text) {
  const std::size_t at = text.find("\nfingerprint ");
  if (at == std::string_view::npos) return 0;
  std::uint64_t value = 0;
  for (std::size_t i = at + 13; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
  }
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarnovia;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::uint64_t fingerprint = NamedFingerprint(text);
  for (int players = 1; players <= MaxPlayers; ++players) {
    const auto read = ReadChronicle(text, fingerprint, players);
    if (!read) continue;
    const std::string again = WriteChronicle(*read, fingerprint);
    const auto back = ReadChronicle(again, fingerprint, players);
    if (!back || !(*back == *read)) std::abort();
    const std::vector<std::string> names(static_cast<std::size_t>(players), "name");
    if (LogText(*read, names).size() > 64 * size + 1024) std::abort();
    (void)FiguresCsv(*read, names);
  }
  return 0;
}
