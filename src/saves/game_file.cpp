#include "saves/game_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

#include "chronicle/chronicle_beside.h"
#include "saves/save_texts.h"
#include "saves/saved_game.h"
#include "screens/game_session.h"
#include "screens/look.h"

namespace tarnovia {
namespace {

// A write takes well under a second; a temporary left alone this long belongs to no writer.
constexpr qint64 LeftoverAgeSeconds = 60;

}  // namespace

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

GameFileKind KindOfGameFile(const QString& path) {
  struct stat info {};
  if (lstat(QFile::encodeName(path).constData(), &info) != 0) return GameFileKind::Missing;
  if (S_ISLNK(info.st_mode)) return GameFileKind::Link;
  if (S_ISREG(info.st_mode)) return GameFileKind::PlainFile;
  return GameFileKind::Other;
}

namespace {

// A free name beside the file, shaped like the writer's own temporaries so that one a kill
// leaves behind is cleared like them.
QString UnusedNameBeside(const QString& path) {
  static const char digits[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (;;) {
    QString name = path + QLatin1Char('.');
    for (int i = 0; i < 6; ++i) {
      name += QLatin1Char(digits[QRandomGenerator::global()->bounded(62)]);
    }
    if (KindOfGameFile(name) == GameFileKind::Missing) return name;
  }
}

std::optional<std::string> WriteOne(const FileToWrite& file) {
  const QString& path = file.Path;
  QString error;
  switch (KindOfGameFile(path)) {
    case GameFileKind::Other:
      return NotAPlainFileReason();
    case GameFileKind::Link: {
      // Written whole under a name of its own, then renamed over the link itself: the link goes
      // in one step, and whatever it led to stays as it was.
      const QString beside = UnusedNameBeside(path);
      if (!WriteWholeFile(beside, file.Bytes, error)) return look::FromQt(error);
      if (std::rename(QFile::encodeName(beside).constData(), QFile::encodeName(path).constData()) !=
          0) {
        const std::string reason = std::strerror(errno);
        QFile::remove(beside);
        return reason;
      }
      return std::nullopt;
    }
    case GameFileKind::Missing:
    case GameFileKind::PlainFile:
      break;
  }
  if (!WriteWholeFile(path, file.Bytes, error)) return look::FromQt(error);
  return std::nullopt;
}

}  // namespace

std::vector<FileToWrite> PrepareGameFiles(GameSession& session, const QString& fileName) {
  std::vector<FileToWrite> files;
  files.push_back({QDir(session.SavesFolder()).filePath(fileName), WriteSavedGame(session.State)});
  // Whatever belongs beside a saved game joins here, after the game itself.
  files.push_back(ChronicleFileBeside(files.front(), session.chronicle()));
  return files;
}

std::optional<std::string> WriteGameFiles(const std::vector<FileToWrite>& files) {
  for (const FileToWrite& file : files) {
    if (auto error = WriteOne(file)) return error;
  }
  return std::nullopt;
}

std::optional<std::string> SaveGameFile(GameSession& session, const QString& fileName) {
  return WriteGameFiles(PrepareGameFiles(session, fileName));
}

bool IsWriterLeftover(const QString& fileName) {
  static const QRegularExpression temporary(
      QStringLiteral("^[^.].*\\.(tns|chronicle)\\.[A-Za-z0-9]{6}$"),
      QRegularExpression::CaseInsensitiveOption);
  return temporary.match(fileName).hasMatch();
}

void RemoveWriterLeftovers(const QString& folder) {
  const QDir dir(folder);
  const QDateTime now = QDateTime::currentDateTimeUtc();
  const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::System | QDir::NoSymLinks);
  for (const QFileInfo& entry : entries) {
    if (!IsWriterLeftover(entry.fileName())) continue;
    if (KindOfGameFile(entry.filePath()) != GameFileKind::PlainFile) continue;
    if (qAbs(entry.lastModified().toUTC().secsTo(now)) < LeftoverAgeSeconds) continue;
    QFile::remove(entry.filePath());
  }
}

}  // namespace tarnovia
