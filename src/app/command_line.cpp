/*
 * Reads the program's arguments in two passes: the first finds the language and installs it, the
 * second parses everything with texts in that language. Help, version and errors are printed here,
 * but the program is not ended; an exit code is put in the result for the caller to act on.
 * Without one of these, the result carries just the chosen language.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "app/language.h"

namespace tarnovia {
namespace {

// Qt's own words in the help and its complaints, which the game's catalogues translate too.
[[maybe_unused]] const char* const QtWords[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
};

// Writes UTF-8 bytes whatever the system's encoding, and flushes so that the text is out before
// the program ends.
void Print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  std::fflush(stream);
}

// The languages the program carries: English and one catalogue each.
QString Languages() {
  QStringList codes{QStringLiteral("en")};
  for (const QString& file :
       QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("tarnovia_*.qm")})) {
    // Takes the code out of the file name by dropping the 9 characters of "tarnovia_" and the 3 of
    // ".qm", so "tarnovia_de.qm" gives "de".
    codes << file.mid(9).chopped(3);
  }
  // English was put in first, so sorting is needed to give it its alphabetical place.
  codes.sort();
  return codes.join(QStringLiteral(", "));
}

// Made anew for each parser, because the description is translated at the moment of the call: the
// second one speaks the language the first pass installed.
QCommandLineOption LanguageOption() {
  return QCommandLineOption(
      QStringLiteral("lang"),
      QCoreApplication::translate("tarnovia::CommandLine",
                                  "Play in this language (%1) instead of the system's.")
          .arg(Languages()),
      //: What the value of --lang is called in the help.
      QCoreApplication::translate("tarnovia::CommandLine", "code"));
}

// Qt's own options (-platform offscreen, -style ...) belong to the application object, which
// reads them after this.
void AddQtOptions(QCommandLineParser& parser) {
  // Without this mode "-platform" would be read as a string of one-letter options, beginning with
  // -p.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display",
                           "geometry", "qwindowgeometry", "qwindowicon", "qwindowtitle", "style",
                           "stylesheet", "session", "name", "title", "fontengine"}) {
    // Naming a value makes the parser take the next argument with the option. Otherwise
    // "offscreen" in "-platform offscreen" would count as a positional argument and be refused.
    QCommandLineOption qt(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    qt.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qt);
  }
  // These are plain switches, so they are declared without a value and leave the next argument
  // alone.
  for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
    QCommandLineOption qt(QString::fromLatin1(name));
    qt.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qt);
  }
}

QString TryHelp() {
  return QCoreApplication::translate("tarnovia::CommandLine",
                                     "Try 'tarnovia --help' for the options.");
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
  CommandLine line;
  // The language first, so that the help and the complaints speak it.
  {
    QCommandLineParser first;
    const QCommandLineOption lang = LanguageOption();
    first.addOption(lang);
    AddQtOptions(first);
    // The result is ignored on purpose. This parser does not know --help or --version and would
    // complain about them, while real mistakes are reported by the second pass.
    first.parse(arguments);
    line.Language = first.value(lang);
    InstallLanguage(ChosenLocale(line.Language));
  }

  QCommandLineParser parser;
  parser.setApplicationDescription(QCoreApplication::translate(
      "tarnovia::CommandLine",
      "Tarnovia, a turn-based strategy game of world conquest for two to five players."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.addOption(LanguageOption());
  AddQtOptions(parser);

  // parse is used rather than process, which would print and end the program by itself.
  if (!parser.parse(arguments)) {
    // Both texts go into a single arg call, which fills the markers in one pass, so a "%2" typed
    // by the user is not replaced in turn.
    Print(stderr, QStringLiteral("tarnovia: %1\n%2\n").arg(parser.errorText(), TryHelp()));
    line.ExitCode = 2;
    return line;
  }
  // The program takes options only, and just the first stray argument is named. Since this
  // precedes the help test, a stray word together with --help gives the error and code 2.
  if (!parser.positionalArguments().isEmpty()) {
    Print(stderr,
          QStringLiteral("tarnovia: %1\n%2\n")
              .arg(QCoreApplication::translate("tarnovia::CommandLine", "unexpected argument '%1'.")
                       .arg(parser.positionalArguments().constFirst()),
                   TryHelp()));
    line.ExitCode = 2;
    return line;
  }
  // help-all is looked up by name because addHelpOption adds it too but returns only the help
  // option.
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    Print(stdout, parser.helpText());
    line.ExitCode = 0;
    return line;
  }
  if (parser.isSet(version)) {
    // TARNOVIA_VERSION must expand to a string literal, as QStringLiteral builds its string at
    // compile time.
    Print(stdout, QStringLiteral("tarnovia %1\n").arg(QStringLiteral(TARNOVIA_VERSION)));
    line.ExitCode = 0;
  }
  return line;
}

}  // namespace tarnovia
