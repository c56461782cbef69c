#include "screens/sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "game/sound_cues.h"

namespace tarnovia {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}
SoundPlayer::~SoundPlayer() = default;

QString SoundPlayer::ResourceOf(const std::string& clip) {
  if (clip == ClipBeep) return QStringLiteral("qrc:/sounds/beep.wav");
  if (clip == ClipTitleMusic) return QStringLiteral("qrc:/sounds/tn1.wav");
  if (clip == ClipGun) return QStringLiteral("qrc:/sounds/gun.wav");
  if (clip == ClipExplode) return QStringLiteral("qrc:/sounds/explode.wav");
  return {};
}

bool SoundPlayer::HasOutput() {
  if (hasOutput_ < 0) hasOutput_ = QMediaDevices::defaultAudioOutput().isNull() ? 0 : 1;
  return hasOutput_ == 1;
}

QSoundEffect* SoundPlayer::Effect(const std::string& clip) {
  auto it = effects_.find(clip);
  if (it != effects_.end()) return it->second;
  QString url = ResourceOf(clip);
  if (url.isEmpty()) return nullptr;
  auto* effect = new QSoundEffect(this);
  effect->setSource(QUrl(url));
  effects_[clip] = effect;
  return effect;
}

void SoundPlayer::Prepare() {
  if (muted_ || !HasOutput()) return;
  for (const char* clip : {ClipBeep, ClipTitleMusic, ClipGun, ClipExplode}) Effect(clip);
}

void SoundPlayer::Play(const std::string& clip) {
  if (ResourceOf(clip).isEmpty()) return;
  last_ = clip;
  ++plays_;
  if (muted_ || !HasOutput()) return;
  QSoundEffect* effect = Effect(clip);
  for (auto& [name, other] : effects_) {
    if (other != effect) other->stop();
  }
  effect->stop();
  effect->play();
}

}  // namespace tarnovia
