#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <future>
#include <memory>
#include <string>

namespace tarnovia {

class SoundOutput;

// Plays the built-in clips, one at a time: a new clip cuts off the one playing. Silent, and
// without delay, on a machine that has no sound output or when the sound module cannot be
// loaded.
class SoundPlayer : public QObject {
  Q_OBJECT
 public:
  // Looks for the sound module in `moduleFolders`; by default the program's own folder and the
  // one it is installed beside.
  explicit SoundPlayer(QObject* parent = nullptr, QStringList moduleFolders = ModuleFolders());
  ~SoundPlayer() override;

  // "BEEP", "TN1", "GUN" or "EXPLODE"; returns at once. An unknown name is ignored.
  void Play(const std::string& clip);
  // Starts loading the sound module in the background and the clips ahead of time (after the
  // first window is up).
  void Prepare();
  // Turns all playback off (tests), or on again.
  void SetMuted(bool muted) { muted_ = muted; }

  // What was asked for last, whether or not it could sound.
  const std::string& lastClip() const { return last_; }
  int PlayCount() const { return plays_; }
  bool HasOutput();
  // Whether the sound module was found and loaded (waits for a load in progress).
  bool ModuleLoaded();

  static QString ResourceOf(const std::string& clip);
  static QStringList ModuleFolders();

 private:
  // The module's output, loaded on first use; null when there is none.
  SoundOutput* Output();
  void StartLoading();
  void ModuleReady();

  QStringList moduleFolders_;
  std::future<void*> module_;
  std::unique_ptr<SoundOutput> output_;
  bool loaded_ = false;
  bool clipsWanted_ = false;
  std::string last_;
  int plays_ = 0;
  int hasOutput_ = -1;
  bool muted_ = false;
};

}  // namespace tarnovia
