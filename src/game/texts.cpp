/*
 * Keeps the one installed translator with a counter, and fills the placeholders of sentences.
 * SetTranslator replaces the first and raises the second, also when the new translator is empty.
 * Tr asks the translator anew on each call, or copies the source text when none is installed.
 */
#include "game/texts.h"

namespace tarnovia {
namespace {

Translator& Installed() {
  static Translator translator;
  return translator;
}

int& Generation() {
  static int generation = 0;
  return generation;
}

}  // namespace

void SetTranslator(Translator translator) {
  Installed() = std::move(translator);
  ++Generation();
}

bool Translating() {
  return static_cast<bool>(Installed());
}

int TranslatorGeneration() {
  return Generation();
}

std::string Tr(const char* context, const char* source) {
  const Translator& translator = Installed();
  return translator ? translator(context, source) : std::string(source);
}

std::string FillArgs(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::size_t length = pattern.size();
  for (std::string_view a : args) length += a.size();
  std::string out;
  out.reserve(length);
  std::size_t from = 0;
  for (std::size_t at = pattern.find('%'); at != std::string_view::npos;
       at = pattern.find('%', at + 1)) {
    if (at + 1 >= pattern.size()) break;
    const char digit = pattern[at + 1];
    if (digit < '1' || digit > '9') continue;
    const auto n = static_cast<std::size_t>(digit - '1');
    if (n >= args.size()) continue;
    out.append(pattern, from, at - from);
    out += args.begin()[n];
    from = at + 2;
    // Steps onto the digit, so the next search starts behind it: in "%1%2" the first hit is at 0,
    // from becomes 2 and the search resumes at 2.
    ++at;
  }
  out.append(pattern, from);
  return out;
}

}  // namespace tarnovia
