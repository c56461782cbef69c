#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <string>

class QSoundEffect;

namespace tarnovia {

// Plays the built-in clips, one at a time: a new clip cuts off the one playing. Silent, and
// without delay, on a machine that has no sound output.
class SoundPlayer : public QObject {
  Q_OBJECT
 public:
  explicit SoundPlayer(QObject* parent = nullptr);
  ~SoundPlayer() override;

  // "BEEP", "TN1", "GUN" or "EXPLODE"; returns at once. An unknown name is ignored.
  void Play(const std::string& clip);
  // Loads the clips ahead of time (after the first window is up).
  void Prepare();
  // Turns all playback off (tests), or on again.
  void SetMuted(bool muted) { muted_ = muted; }

  // What was asked for last, whether or not it could sound.
  const std::string& LastClip() const { return last_; }
  int PlayCount() const { return plays_; }
  bool HasOutput();

  static QString ResourceOf(const std::string& clip);

 private:
  QSoundEffect* Effect(const std::string& clip);

  std::map<std::string, QSoundEffect*> effects_;
  std::string last_;
  int plays_ = 0;
  int hasOutput_ = -1;
  bool muted_ = false;
};

}  // namespace tarnovia
