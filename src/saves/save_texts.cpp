/*
 * Decides which names a saved game may have and builds the messages about saving, loading and
 * deleting. MakeSaveFileName trims the typed text, refuses it with a message or turns it into a
 * lower-case file name. IsPlainFileName holds the character rules on its own, so names found in
 * the folder can be tested by the same rules as typed ones. The message functions translate a
 * whole sentence first, then fill in the name and add the reason.
 */
#include "saves/save_texts.h"

#include "game/numbers.h"
#include "game/texts.h"

namespace tarnovia {
namespace {

// Works on single bytes. The bytes of multi-byte UTF-8 characters are 0x80 or above and pass, so
// accented letters are allowed; the parameter is unsigned because a negative char would compare
// below 0x20.
bool IsForbidden(unsigned char c) {
  if (c < 0x20 || c == 0x7F) return true;
  switch (c) {
    case '\\':
    case '/':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
      return true;
    default:
      return false;
  }
}

// Control characters of the range U+0080..U+009F, as they are written in UTF-8.
bool HasWideControl(std::string_view name) {
  // Written as i + 1 < size because size() - 1 would wrap around for an empty name.
  for (std::size_t i = 0; i + 1 < name.size(); ++i) {
    // U+0085, for example, is the byte pair C2 85 and is found; C2 A0, the no-break space, lies
    // past the range and is let through.
    if (static_cast<unsigned char>(name[i]) == 0xC2 &&
        static_cast<unsigned char>(name[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(name[i + 1]) <= 0x9F) {
      return true;
    }
  }
  return false;
}

// Lower case for ASCII and for the accented capitals U+00C0..U+00DE (UTF-8), so Zoë and ZOË
// reach the same file.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(out[i]);
    if (c >= 'A' && c <= 'Z') {
      out[i] = static_cast<char>(c + 32);
    } else if (c == 0xC3 && i + 1 < out.size()) {
      const unsigned char next = static_cast<unsigned char>(out[i + 1]);
      // The small letter lies 32 above the capital: Ë is C3 8B and becomes C3 AB. 0x97 is the
      // multiplication sign, which has no lower case, and 0x9F is ß, already small.
      if (next >= 0x80 && next <= 0x9E && next != 0x97) out[i + 1] = static_cast<char>(next + 32);
      // Skips the second byte, which belongs to the character just handled.
      ++i;
    }
  }
  return out;
}

std::string TryAnotherName() {
  return Tr("tarnovia::Saves", "Choose a different name and try again.");
}

std::string WithReason(std::string text, std::string_view reason) {
  // Without a reason the text stays a single line, with no line break left hanging at its end.
  if (!reason.empty()) {
    text += LineBreak;
    text += reason;
  }
  return text;
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  // With the ban on slashes below, this also keeps out "." and "..", so an accepted name cannot
  // lead out of the folder.
  if (name.empty() || name.front() == '.') return false;
  for (char c : name) {
    if (IsForbidden(static_cast<unsigned char>(c))) return false;
  }
  return !HasWideControl(name);
}

SaveFileName MakeSaveFileName(std::string_view typed) {
  const std::string_view name = Trim(typed);
  if (name.empty()) return {EmptyNameMessage(), {}};
  // Tested before IsPlainFileName, which refuses a leading dot as well but would lead to the
  // message about forbidden characters.
  if (name.front() == '.') {
    return {Tr("tarnovia::Saves", "A game name cannot begin with a dot.") + LineBreak +
                TryAnotherName(),
            {}};
  }
  if (!IsPlainFileName(name)) {
    return {Tr("tarnovia::Saves",
               "A game name cannot hold \\ / : * ? \" < > | or control characters.") +
                LineBreak + TryAnotherName(),
            {}};
  }
  // An empty Refusal marks the name as usable. "ZOË" and "zoë" both give "zoë" plus the ending,
  // and so the same file.
  return {std::nullopt, Lower(name) + std::string(SavedGameEnding)};
}

std::string EmptyNameMessage() {
  return Tr("tarnovia::Saves", "Enter an identifiable game name to open at a later time.");
}

std::string OverwriteQuestion() {
  return Tr("tarnovia::Saves", "Saved game already exists...") + LineBreak +
         Tr("tarnovia::Saves", "Would you like to overwrite this file?");
}

std::string NotSavedMessage() {
  return Tr("tarnovia::Saves", "Game not saved...") + LineBreak + TryAnotherName();
}

std::string SavedMessage(std::string_view fileName) {
  return Fill(Tr("tarnovia::Saves", "Game '%1' properly saved."), fileName);
}

std::string SaveFailedMessage(std::string_view fileName, std::string_view reason) {
  // Tr gets the sentence with its %1 still in place, since the catalogue is searched by that text;
  // a filled sentence would not be found.
  return WithReason(Fill(Tr("tarnovia::Saves", "Game '%1' could not be saved."), fileName), reason);
}

std::string NotAPlainFileReason() {
  return Tr("tarnovia::Saves", "Something that is not a saved game already has this name.");
}

std::string AutosaveFailedMessage(std::string_view reason) {
  return WithReason(Tr("tarnovia::Saves", "The game could not be saved automatically."), reason);
}

std::string DeleteQuestion(std::string_view fileName) {
  return Fill(Tr("tarnovia::Saves", "Are you sure you want to delete the game %1?"), fileName);
}

std::string DeleteFailedMessage(std::string_view fileName, std::string_view reason) {
  return WithReason(Fill(Tr("tarnovia::Saves", "The game %1 could not be deleted."), fileName),
                    reason);
}

std::string UnreadableGameMessage(std::string_view fileName, std::string_view reason) {
  return WithReason(Fill(Tr("tarnovia::Saves", "The saved game %1 could not be read."), fileName),
                    reason);
}

std::string DamagedGameMessage(std::string_view fileName, std::string_view problem) {
  return WithReason(
      Fill(Tr("tarnovia::Saves", "The saved game %1 is damaged and was not loaded."), fileName),
      problem);
}

}  // namespace tarnovia
