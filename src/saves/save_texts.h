#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/texts.h"

namespace tarnovia {

// The ending of every saved game's file name.
inline constexpr std::string_view SavedGameEnding = ".tns";

// The most characters the save dialog's box takes for a game name.
inline constexpr int TypedNameLength = 12;

// The game the program writes by itself at the start of every human turn. Its name is longer
// than the save dialog's box, so no typed name reaches it.
inline constexpr std::string_view AutosaveFileName = "autosave - last turn.tns";
// How the load list shows the autosave, in the player's language (the file's own name in English).
inline constexpr const char* AutosaveShownName =
    QT_TRANSLATE_NOOP("tarnovia::Saves", "autosave - last turn.tns");

struct SaveFileName {
  std::optional<std::string> Refusal;  // why the typed name cannot be used
  std::string FileName;                // the file, inside the saved-games folder, otherwise
};

// The file a typed game name saves to: trimmed, lower case, ".tns". Names that would reach
// outside the saved-games folder, make a hidden file or hold characters a file name cannot
// hold are refused.
SaveFileName MakeSaveFileName(std::string_view typed);

// Whether a file name (as listed in the saved-games folder) names exactly one file in it.
bool IsPlainFileName(std::string_view name);

// Save dialog.
std::string EmptyNameMessage();
std::string OverwriteQuestion();
std::string NotSavedMessage();
std::string SavedMessage(std::string_view fileName);
std::string SaveFailedMessage(std::string_view fileName, std::string_view reason);
// Why a name that is a folder, a pipe or a device is not saved over.
std::string NotAPlainFileReason();

// Autosave.
std::string AutosaveFailedMessage(std::string_view reason);

// Load dialog.
inline constexpr const char* ConfirmDeleteTitle =
    QT_TRANSLATE_NOOP("tarnovia::Saves", "Confirm Delete");
std::string DeleteQuestion(std::string_view fileName);
std::string DeleteFailedMessage(std::string_view fileName, std::string_view reason);
std::string UnreadableGameMessage(std::string_view fileName, std::string_view reason);
std::string DamagedGameMessage(std::string_view fileName, std::string_view problem);

}  // namespace tarnovia
