#include "chronicle/chronicle_beside.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "chronicle/chronicle_file.h"
#include "chronicle/chronicle_texts.h"
#include "screens/game_session.h"
#include "screens/look.h"
#include "screens/messages.h"

namespace tarnovia {

QString ChroniclePathBeside(const QString& savedGamePath) {
  QString path = savedGamePath;
  if (path.endsWith(QStringLiteral(".tns"), Qt::CaseInsensitive)) path.chop(4);
  return path + QStringLiteral(".chronicle");
}

bool WriteWholeFile(const QString& path, std::string_view text, QString& error) {
  QSaveFile file(path);
  const auto size = static_cast<qint64>(text.size());
  // commit() alone misses a failure of the last buffered write, so flush first.
  if (file.open(QIODevice::WriteOnly) && file.write(text.data(), size) == size && file.flush() &&
      file.commit()) {
    return true;
  }
  error = file.errorString();
  file.cancelWriting();
  return false;
}

bool WriteChronicleBeside(const QString& savedGamePath, std::string_view savedGame,
                          const Chronicle& chronicle, QString* error) {
  QString why;
  const bool written =
      WriteWholeFile(ChroniclePathBeside(savedGamePath),
                     WriteChronicle(chronicle, SavedGameFingerprint(savedGame)), why);
  if (error) *error = why;
  return written;
}

void KeepChronicleBeside(GameSession& session, const QString& savedGamePath,
                         std::string_view savedGame) {
  QString error;
  if (WriteChronicleBeside(savedGamePath, savedGame, session.chronicle(), &error)) return;
  session.messages().Tell(
      ChronicleNotSavedMessage(look::FromQt(QFileInfo(savedGamePath).fileName()),
                               look::FromQt(error)),
      Messages::Icon::Exclamation);
}

void ReadChronicleBeside(const QString& savedGamePath, std::string_view savedGame,
                         const GameState& loaded, Chronicle& chronicle) {
  QFile file(ChroniclePathBeside(savedGamePath));
  if (QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly)) {
    // One byte past the limit tells an oversized file from one just at it.
    const QByteArray bytes = file.read(static_cast<qint64>(MaxChronicleBytes) + 1);
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (auto read = ReadChronicle(text, SavedGameFingerprint(savedGame), loaded.PlayerCount)) {
      chronicle = std::move(*read);
      return;
    }
  }
  chronicle.StartAfterLoad(loaded);
}

void RemoveChronicleBeside(const QString& savedGamePath) {
  QFile::remove(ChroniclePathBeside(savedGamePath));
}

}  // namespace tarnovia
