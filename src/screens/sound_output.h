#pragma once

#include <QString>

class QObject;

namespace tarnovia {

// The part of the sound player that needs Qt Multimedia. It lives in a module of its own, loaded
// when the first sound is due, so that the program starts without the sound libraries.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Whether the machine has somewhere to play to.
  virtual bool HasDevice() = 0;
  // Loads a clip ("qrc:/sounds/...") ahead of its first play.
  virtual void Load(const QString& url) = 0;
  // Plays a clip, cutting off any other.
  virtual void Play(const QString& url) = 0;
};

// What the module exports, by this name.
using MakeSoundOutput = SoundOutput* (*)();
inline constexpr char MakeSoundOutputName[] = "tarnovia_make_sound_output";

}  // namespace tarnovia
