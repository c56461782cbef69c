/*
 * Checks where the game's single-copy lock file is placed and which existing lock files keep a new
 * copy from starting. The environment variables are pointed at temporary folders for each row, and
 * Env puts the old values back when its scope ends, so one row cannot affect the next. The first
 * test only asks for the path; the second prepares a lock file there and then tries to take the
 * lock.
 */
#include "app/single_copy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

namespace tarnovia {
namespace {

// Sets an environment variable for one scope, or clears it.
class Env {
 public:
  // The old value is saved before the body changes it. had_ is kept as well because qgetenv gives
  // an empty array both for an unset variable and for one set to nothing. A null QString clears
  // the variable, while an empty one that is not null sets it to an empty value.
  Env(const char* name, const QString& value)
      : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    if (value.isNull()) {
      qunsetenv(name);
    } else {
      qputenv(name, QFile::encodeName(value));
    }
  }
  ~Env() {
    if (had_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  const char* name_;
  QByteArray old_;
  bool had_;
};

mode_t ModeOf(const QString& path) {
  // Zeroed, so a path that cannot be read gives mode 0 and fails the comparison.
  struct stat info {};
  stat(QFile::encodeName(path).constData(), &info);
  return info.st_mode & 0777;
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  // The bytes are flushed and the file closed when it goes out of scope, before the caller tries
  // the lock.
  file.write(bytes);
}

}  // namespace

class SingleCopyTest : public QObject {
  Q_OBJECT

 private slots:
  // Where the lock goes, and that TMPDIR never moves it.
  void theLockLivesInAFolderOnlyTheUserCanWrite_data() {
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<bool>("used");
    QTest::newRow("own closed runtime folder") << "own" << true;
    QTest::newRow("runtime folder open to all") << "open" << false;
    QTest::newRow("runtime folder of another user") << "foreign" << false;
    QTest::newRow("runtime folder missing") << "missing" << false;
    QTest::newRow("no runtime folder set") << "unset" << false;
  }
  void theLockLivesInAFolderOnlyTheUserCanWrite() {
    QFETCH(QString, runtime);
    QFETCH(bool, used);
    if (runtime == "foreign" && geteuid() != 0) QSKIP("only root can give a folder away");
    QTemporaryDir home;
    const QString runtimeFolder = QDir(home.path()).filePath("run");
    if (runtime != "missing" && runtime != "unset") {
      QVERIFY(QDir().mkdir(runtimeFolder));
      // Qt's flags use one hex digit each for owner, user, group and others, so 0x7777 opens the
      // folder to everybody.
      QFile::setPermissions(runtimeFolder,
                            runtime == "open"
                                ? QFile::Permissions(0x7777)
                                : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      if (runtime == "foreign")
        QCOMPARE(chown(QFile::encodeName(runtimeFolder).constData(), 65534, 65534), 0);
    }
    const QString cache = QDir(home.path()).filePath("cache");
    // Keeps the fallback folder inside the temporary home instead of the user's real cache.
    Env cacheHome("XDG_CACHE_HOME", cache);
    Env runtimeDir("XDG_RUNTIME_DIR", runtime == "unset" ? QString() : runtimeFolder);

    QStringList paths;
    for (const char* tmp : {"tmp-a", "tmp-b"}) {
      const QString tmpFolder = QDir(home.path()).filePath(tmp);
      // The folder really exists, so a path built from TMPDIR would be usable and the check below
      // would catch it.
      QDir().mkdir(tmpFolder);
      Env tmpDir("TMPDIR", tmpFolder);
      paths << SingleCopyLockPath();
      QVERIFY(!paths.back().startsWith(tmpFolder));
    }
    QCOMPARE(paths[0], paths[1]);
    const QString folder = used ? runtimeFolder : QDir(cache).filePath("tarnovia");
    QCOMPARE(QFileInfo(paths[0]).absolutePath(), folder);
    QCOMPARE(QFileInfo(paths[0]).fileName(), QStringLiteral("tarnovia-%1.lock").arg(geteuid()));
    // The fallback folder must be closed to other users. A runtime folder that was used got its
    // mode from this test, so there is nothing to check there.
    if (!used) QCOMPARE(ModeOf(folder), mode_t{0700});
  }

  // Whatever a lock file holds, only a running copy of the game keeps another one out.
  void onlyARunningCopyKeepsTheGameOut_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("starts");
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("garbage") << QByteArray("\x01\xfe lock?\n\n\n") << true;
    QTest::newRow("a number only") << QByteArray("12") << true;
    // A lock file holds the process number, the application name and the host name on separate
    // lines. Here the name is right but the process is not running.
    QTest::newRow("a copy that is gone")
        << QByteArray("2147483646\n") + QCoreApplication::applicationName().toUtf8() + "\n\n"
        << true;
    // The parent process is certainly alive, so this row shows that a live process number alone
    // does not block the start; the name has to match too.
    QTest::newRow("a live process that is not the game")
        << QByteArray::number(getppid()) + "\nsomething-else\n\n"
        << true;
    QTest::newRow("this running copy") << QByteArray() << false;
  }
  void onlyARunningCopyKeepsTheGameOut() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, starts);
    QTemporaryDir run;
    Env runtimeDir("XDG_RUNTIME_DIR", run.path());
    // The folder has to pass as the user's own closed one, or the path would go to the cache
    // folder.
    QFile::setPermissions(run.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString path = SingleCopyLockPath();
    QVERIFY(path.startsWith(run.path()));
    QLockFile other(path);
    if (starts) {
      Write(path, contents);
    } else {
      // Plays the running copy: the lock stays held while TakeSingleCopyLock is tried, and is
      // released only when other goes out of scope.
      QVERIFY(other.tryLock(0));
    }
    QCOMPARE(TakeSingleCopyLock(), starts);
    if (starts) {
      // Taken: the file now names this copy.
      qint64 pid = 0;
      QString host, app;
      // Reads the owner through a separate QLockFile that never takes the lock itself.
      QVERIFY(QLockFile(path).getLockInfo(&pid, &host, &app));
      QCOMPARE(pid, qint64(QCoreApplication::applicationPid()));
    }
  }
};

}  // namespace tarnovia

QTEST_MAIN(tarnovia::SingleCopyTest)
#include "single_copy_test.moc"
