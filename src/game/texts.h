#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tarnovia {

// The game's texts in the player's language. Every sentence a player reads is written once, in
// English, as Tr("Context", "Whole sentence with %1 and %2"); the windows library installs a
// translator that looks it up in the player's catalogue. Until then, and in the rules tests,
// the English text comes back as it stands.
using Translator = std::function<std::string(const char* context, const char* source)>;

// Replaces the translator; an empty one brings English back.
void SetTranslator(Translator translator);

std::string Tr(const char* context, const char* source);

// Whether a translator is installed, and a number that changes with every new one, for whoever
// keeps translated things to know when they are out of date.
bool Translating();
int TranslatorGeneration();

// Fills %1 .. %9 of a translated sentence, all at once, so an argument that itself holds "%2"
// stays as it is. A placeholder without an argument is left untouched.
std::string FillArgs(std::string_view pattern, std::initializer_list<std::string_view> args);

template <typename... Args>
std::string Fill(std::string_view pattern, const Args&... args) {
  return FillArgs(pattern, {std::string_view(args)...});
}

}  // namespace tarnovia

// Marks a text kept apart from where it is translated, so lupdate finds it; the rules library
// has no Qt, so it gets the marker of its own.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
