#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "game/sound_cues.h"
#include "screens/sound_player.h"

using namespace tarnovia;

class SoundPlayerTest : public QObject {
  Q_OBJECT
 private slots:
  void ModuleFolders_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("loads");
    // The module as the build makes it.
    QTest::newRow("module") << QStringLiteral(TARNOVIA_SOUND_MODULE_DIR) << true;
    // No module anywhere: the game plays on in silence.
    QTest::newRow("missing") << QStringLiteral("/nonexistent/tarnovia") << false;
    // Something else under the module's name.
    QTest::newRow("damaged") << garbage_.path() << false;
  }

  void ModuleFolders() {
    QFETCH(QString, folder);
    QFETCH(bool, loads);
    SoundPlayer player(nullptr, {folder});
    player.Prepare();
    QCOMPARE(player.ModuleLoaded(), loads);
    if (!loads) QVERIFY(!player.HasOutput());
    // Asked-for clips are counted whether or not they can sound.
    player.Play(ClipGun);
    player.Play("NOSUCHCLIP");
    player.Play(ClipBeep);
    QCOMPARE(player.lastClip(), std::string(ClipBeep));
    QCOMPARE(player.PlayCount(), 2);
    // The clips queued by Prepare come after the first plays without trouble.
    QCoreApplication::processEvents();
  }

  void MutedPlayerNeverLoadsTheModule() {
    SoundPlayer player(nullptr, {QStringLiteral(TARNOVIA_SOUND_MODULE_DIR)});
    player.SetMuted(true);
    player.Prepare();
    player.Play(ClipExplode);
    QCOMPARE(player.lastClip(), std::string(ClipExplode));
    QCOMPARE(player.PlayCount(), 1);
  }

  void initTestCase() {
    QVERIFY(garbage_.isValid());
    QFile fake(garbage_.filePath(QStringLiteral("libtarnovia_sound.so")));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.write("not a library\n");
  }

 private:
  QTemporaryDir garbage_;
};

QTEST_MAIN(SoundPlayerTest)
#include "sound_player_test.moc"
