#include "screens/sound_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "game/sound_cues.h"
#include "screens/sound_output.h"

#ifndef TARNOVIA_MODULE_DIR
#define TARNOVIA_MODULE_DIR "../lib/tarnovia"
#endif

namespace tarnovia {
namespace {

const char* const Clips[] = {ClipBeep, ClipTitleMusic, ClipGun, ClipExplode};

// The module's maker from the first folder that has a working one; null when none has.
void* FindModule(const QStringList& folders) {
  for (const QString& folder : folders) {
    // The library stays loaded for the rest of the program: its code runs until the end.
    QLibrary library(QDir(folder).filePath(QStringLiteral("tarnovia_sound")));
    if (!library.load()) continue;
    if (QFunctionPointer make = library.resolve(MakeSoundOutputName)) {
      return reinterpret_cast<void*>(make);
    }
    library.unload();
  }
  return nullptr;
}

}  // namespace

SoundPlayer::SoundPlayer(QObject* parent, QStringList moduleFolders)
    : QObject(parent), moduleFolders_(std::move(moduleFolders)) {}

SoundPlayer::~SoundPlayer() {
  if (module_.valid()) module_.wait();
}

QStringList SoundPlayer::ModuleFolders() {
  const QString own = QCoreApplication::applicationDirPath();
  return {own, QDir(own).filePath(QStringLiteral(TARNOVIA_MODULE_DIR))};
}

QString SoundPlayer::ResourceOf(const std::string& clip) {
  if (clip == ClipBeep) return QStringLiteral("qrc:/sounds/beep.wav");
  if (clip == ClipTitleMusic) return QStringLiteral("qrc:/sounds/tn1.wav");
  if (clip == ClipGun) return QStringLiteral("qrc:/sounds/gun.wav");
  if (clip == ClipExplode) return QStringLiteral("qrc:/sounds/explode.wav");
  return {};
}

void SoundPlayer::StartLoading() {
  if (module_.valid() || loaded_) return;
  // Loading the sound libraries takes a while; the window goes on meanwhile.
  module_ = std::async(std::launch::async, [this, folders = moduleFolders_] {
    void* make = FindModule(folders);
    QMetaObject::invokeMethod(this, &SoundPlayer::ModuleReady, Qt::QueuedConnection);
    return make;
  });
}

void SoundPlayer::ModuleReady() {
  if (!clipsWanted_ || muted_ || !HasOutput()) return;
  clipsWanted_ = false;
  for (const char* clip : Clips) output_->Load(ResourceOf(clip));
}

SoundOutput* SoundPlayer::Output() {
  if (!loaded_) {
    StartLoading();
    void* make = module_.get();
    loaded_ = true;
    // Sound objects belong to the main thread, so the output is made here.
    if (make) output_.reset(reinterpret_cast<MakeSoundOutput>(make)());
  }
  return output_.get();
}

bool SoundPlayer::ModuleLoaded() {
  return Output() != nullptr;
}

bool SoundPlayer::HasOutput() {
  if (hasOutput_ < 0) {
    SoundOutput* output = Output();
    hasOutput_ = output && output->HasDevice() ? 1 : 0;
  }
  return hasOutput_ == 1;
}

void SoundPlayer::Prepare() {
  if (muted_) return;
  // The clips are loaded once the module is there, without holding up the window.
  clipsWanted_ = true;
  if (loaded_) {
    ModuleReady();
  } else {
    StartLoading();
  }
}

void SoundPlayer::Play(const std::string& clip) {
  const QString url = ResourceOf(clip);
  if (url.isEmpty()) return;
  last_ = clip;
  ++plays_;
  if (muted_ || !HasOutput()) return;
  output_->Play(url);
}

}  // namespace tarnovia
