#include "app/single_copy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <memory>

namespace tarnovia {
namespace {

// A folder only this user can have made and only this user can write into.
bool IsOwnClosedFolder(const QString& path) {
  if (path.isEmpty()) return false;
  struct stat info {};
  if (lstat(QFile::encodeName(path).constData(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 022) == 0;
}

QString FallbackFolder() {
  QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (cache.isEmpty()) return {};
  const QString folder = QDir(cache).filePath(QStringLiteral("tarnovia"));
  QDir().mkpath(cache);
  mkdir(QFile::encodeName(folder).constData(), 0700);
  return folder;
}

}  // namespace

QString SingleCopyFolder() {
  // Qt's own fallback for a missing runtime folder lives under TMPDIR, so it is not used.
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (IsOwnClosedFolder(runtime)) return runtime;
  const QString fallback = FallbackFolder();
  return IsOwnClosedFolder(fallback) ? fallback : QString();
}

QString SingleCopyLockPath() {
  const QString folder = SingleCopyFolder();
  if (folder.isEmpty()) return {};
  return QDir(folder).filePath(QStringLiteral("tarnovia-%1.lock").arg(geteuid()));
}

bool TakeSingleCopyLock() {
  const QString path = SingleCopyLockPath();
  if (path.isEmpty()) {
    qWarning("tarnovia: no folder of this user's own for the single-copy lock; starting anyway");
    return true;
  }
  static std::unique_ptr<QLockFile> lock;
  lock = std::make_unique<QLockFile>(path);
  // A running copy's lock never grows stale with age; only a dead or unreadable owner frees it.
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) return true;
  if (lock->error() != QLockFile::LockFailedError) return true;
  qint64 pid = 0;
  QString host;
  QString app;
  if (lock->getLockInfo(&pid, &host, &app)) return false;
  // Another copy writes its lock's contents the moment it makes the file: a file still
  // unreadable a moment later was left damaged or planted.
  QThread::msleep(50);
  if (lock->getLockInfo(&pid, &host, &app)) return false;
  lock->removeStaleLockFile();
  return lock->tryLock(0);
}

}  // namespace tarnovia
