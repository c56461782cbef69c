#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tarnovia {

// What the command line asks of the program.
struct CommandLine {
  // Set when the program is to stop at once (help, version, a wrong option) with this code.
  std::optional<int> ExitCode;
  QString Language;  // --lang, empty when not given
};

// Reads the arguments (the program's name first) and sets up the language they ask for, or the
// system's. Help and the version go to standard output, a wrong option to standard error.
CommandLine ReadCommandLine(const QStringList& arguments);

}  // namespace tarnovia
