#include "app/command_line.h"

#include <QCommandLineParser>
#include <cstdio>

namespace tarnovia {
namespace {

void Print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  std::fflush(stream);
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Tarnovia, a turn-based strategy game of world conquest for two to five players."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption lang(
      QStringLiteral("lang"),
      QStringLiteral("Play in this language (de, en, es, fr) instead of the system's."),
      QStringLiteral("code"));
  parser.addOption(lang);
  // Qt's own options (-platform offscreen, -style ...) belong to the application object, which
  // reads them after this.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display",
                           "geometry", "qwindowgeometry", "qwindowicon", "qwindowtitle", "style",
                           "stylesheet", "session", "name", "title", "fontengine"}) {
    QCommandLineOption qt(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    qt.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qt);
  }
  for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
    QCommandLineOption qt(QString::fromLatin1(name));
    qt.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qt);
  }

  CommandLine line;
  if (!parser.parse(arguments)) {
    Print(stderr, QStringLiteral("tarnovia: %1\nTry 'tarnovia --help' for the options.\n")
                      .arg(parser.errorText()));
    line.exitCode = 2;
    return line;
  }
  if (!parser.positionalArguments().isEmpty()) {
    Print(stderr, QStringLiteral("tarnovia: unexpected argument '%1'.\nTry 'tarnovia --help' for "
                                 "the options.\n")
                      .arg(parser.positionalArguments().constFirst()));
    line.exitCode = 2;
    return line;
  }
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    Print(stdout, parser.helpText());
    line.exitCode = 0;
    return line;
  }
  if (parser.isSet(version)) {
    Print(stdout, QStringLiteral("tarnovia %1\n").arg(QStringLiteral(TARNOVIA_VERSION)));
    line.exitCode = 0;
    return line;
  }
  line.language = parser.value(lang);
  return line;
}

}  // namespace tarnovia
