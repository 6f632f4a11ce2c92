#pragma once

#include <functional>

#include "platform/assets.h"

// Sound effects. Without an audio device everything here is silent and harmless.
namespace Audio {

// Plays `clip` once, beside whatever is playing. An empty clip is silence; a missing one is an error.
void Play(const AudioClip& clip, float volume = 1);
// Scales every clip: 0 is sound off.
void SetVolume(float volume);
float Volume();

// Hands every audible clip to `output` in place of the device.
void ReplaceOutput(std::function<void(const AudioClip&)> output);

}  // namespace Audio
