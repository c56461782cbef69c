#include "game/texts.h"

#include <vector>

namespace tarnovia {
namespace {

Translator& Installed() {
  static Translator translator;
  return translator;
}

}  // namespace

void SetTranslator(Translator translator) {
  Installed() = std::move(translator);
}

std::string Tr(const char* context, const char* source) {
  const Translator& translator = Installed();
  return translator ? translator(context, source) : std::string(source);
}

std::string FillArgs(std::string_view pattern, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> values(args);
  std::string out;
  out.reserve(pattern.size() + 16);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (n < values.size()) {
        out += values[n];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace tarnovia
