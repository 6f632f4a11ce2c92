#include "platform/audio.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>

#include "platform/log.h"

namespace Audio {
namespace {

constexpr int kVoicesPerClip = 3;

float masterVolume = 1;
std::function<void(const AudioClip&)> replacement;

QSoundEffect& FreeVoice(const AudioClip& clip) {
  static QHash<AudioClip, QList<QSoundEffect*>> voicesByClip;
  QList<QSoundEffect*>& voices = voicesByClip[clip];
  for (QSoundEffect* voice : voices) {
    if (!voice->isPlaying()) return *voice;
  }
  if (voices.size() < kVoicesPerClip) {
    voices.append(new QSoundEffect(qApp));
    voices.last()->setSource(Assets::ClipUrl(clip));
  } else {
    voices.append(voices.takeFirst());
  }
  return *voices.last();
}

}  // namespace

void Play(const AudioClip& clip, float volume) {
  if (clip.isEmpty()) return;
  if (!Assets::HasClip(clip)) return Log::Error("There is no sound " + clip);
  if (volume * masterVolume <= 0) return;
  if (replacement) return replacement(clip);

  static const bool hasDevice = !QMediaDevices::audioOutputs().isEmpty();
  if (!hasDevice) return;
  QSoundEffect& voice = FreeVoice(clip);
  voice.setVolume(volume * masterVolume);
  voice.play();
}

void SetVolume(float volume) { masterVolume = volume; }

float Volume() { return masterVolume; }

void ReplaceOutput(std::function<void(const AudioClip&)> output) { replacement = std::move(output); }

}  // namespace Audio
