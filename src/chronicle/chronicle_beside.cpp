/*
 * Keeps a game's story in a second file next to the saved game. The two are tied by a fingerprint
 * of the saved game's bytes, taken from the bytes to be written when saving and from those passed
 * in when loading.
 */
#include "chronicle/chronicle_beside.h"

#include <QFile>
#include <QFileInfo>

#include "chronicle/chronicle_file.h"

namespace tarnovia {

QString ChroniclePathBeside(const QString& savedGamePath) {
  QString path = savedGamePath;
  // "A.TNS" becomes "A.chronicle"; a path without that ending is kept whole.
  if (path.endsWith(QStringLiteral(".tns"), Qt::CaseInsensitive)) path.chop(4);
  return path + QStringLiteral(".chronicle");
}

FileToWrite ChronicleFileBeside(const FileToWrite& savedGame, const Chronicle& chronicle) {
  return {ChroniclePathBeside(savedGame.Path),
          WriteChronicle(chronicle, SavedGameFingerprint(savedGame.Bytes))};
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
  // Reached when the file is missing, cannot be opened or is turned down by ReadChronicle.
  chronicle.StartAfterLoad(loaded);
}

// The result is ignored, as a game may have no story file.
void RemoveChronicleBeside(const QString& savedGamePath) {
  QFile::remove(ChroniclePathBeside(savedGamePath));
}

}  // namespace tarnovia
