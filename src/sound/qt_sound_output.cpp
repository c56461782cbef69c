/*
 * Plays clips through Qt Multimedia, creating one QSoundEffect on the first use of a URL and
 * keeping it, so a clip loaded ahead is the one later played.
 */
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <memory>

#include "screens/sound_output.h"

namespace tarnovia {
namespace {

class QtSoundOutput : public SoundOutput {
 public:
  bool HasDevice() override {
    // Without a device QSoundEffect stays "playing" for ever: never hand it a clip then.
    if (hasDevice_ < 0) hasDevice_ = QMediaDevices::defaultAudioOutput().isNull() ? 0 : 1;
    return hasDevice_ == 1;
  }

  void Load(const QString& url) override { Effect(url); }

  void Play(const QString& url) override {
    QSoundEffect* effect = Effect(url);
    for (auto& [source, other] : effects_) {
      if (other.get() != effect) other->stop();
    }
    // Stopping first makes a clip that is still sounding start again from its beginning.
    effect->stop();
    effect->play();
  }

 private:
  QSoundEffect* Effect(const QString& url) {
    std::unique_ptr<QSoundEffect>& effect = effects_[url];
    if (!effect) {
      effect = std::make_unique<QSoundEffect>();
      effect->setSource(QUrl(url));
    }
    return effect.get();
  }

  std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
  // -1 until first asked, then 0 or 1 for the life of the object.
  int hasDevice_ = -1;
};

}  // namespace
}  // namespace tarnovia

// The caller owns the object; nothing here keeps the pointer.
extern "C" Q_DECL_EXPORT tarnovia::SoundOutput* tarnovia_make_sound_output() {
  return new tarnovia::QtSoundOutput();
}
