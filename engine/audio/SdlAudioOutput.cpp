/*
 * Sends float stereo to the default SDL device through SDL's own queue, with no callback. Open
 * pairs the audio subsystem with a device, and the destructor releases both in reverse order.
 * Submit watches the queued byte count to decide when to add silence or start afresh.
 */
#include "engine/audio/SdlAudioOutput.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/log/Debug.h"

namespace engine {
namespace {

constexpr int kChannels = 2;
constexpr Uint32 kFrameBytes = kChannels * sizeof(float);

std::unique_ptr<AudioOutput> Silent() {
  Debug::LogWarning(std::string("Audio: no sound device (") + SDL_GetError() + "); running silent");
  return nullptr;
}

}  // namespace

std::unique_ptr<AudioOutput> SdlAudioOutput::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Silent();
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = kChannels;
  want.samples = 1024;
  SDL_AudioSpec have{};
  // Only the rate may differ from the request, so have.freq is the rate to mix at; SDL converts
  // format and channels itself.
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    // The error text is read before the subsystem is shut down.
    auto none = Silent();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return none;
  }
  // SDL opens devices paused.
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<AudioOutput>(new SdlAudioOutput(device, have.freq));
}

SdlAudioOutput::SdlAudioOutput(std::uint32_t device, int sampleRate)
    : device_(device), sampleRate_(sampleRate) {}

SdlAudioOutput::~SdlAudioOutput() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Submit(std::span<const float> stereo) {
  // About 40 ms of lead keeps the device fed through a slow frame; beyond a quarter second the
  // queue has fallen behind the game (a hitch) and is dropped rather than heard late.
  const Uint32 lead = static_cast<Uint32>(sampleRate_ / 25) * kFrameBytes;
  // At 48000 Hz the lead is 1920 frames (15360 bytes) and the limit 12000 frames (96000 bytes).
  const Uint32 limit = static_cast<Uint32>(sampleRate_ / 4) * kFrameBytes;
  Uint32 queued = SDL_GetQueuedAudioSize(device_);
  if (queued > limit) {
    SDL_ClearQueuedAudio(device_);
    queued = 0;
  }
  // True on the first call, after the queue has run dry and after the drop above, so each of them
  // rebuilds the lead.
  if (queued == 0) {
    std::vector<float> silence(lead / sizeof(float), 0.0f);
    SDL_QueueAudio(device_, silence.data(), lead);
  }
  SDL_QueueAudio(device_, stereo.data(), static_cast<Uint32>(stereo.size_bytes()));
}

}  // namespace engine
