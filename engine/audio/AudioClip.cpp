/*
 * Builds clips through a chain that ends in one check: Load reads a file, FromWav decodes it and
 * Create validates and cleans the samples. A failure at any stage comes back as nullptr, so
 * callers must test the result.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/WavReader.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"

namespace engine {

// Checks nothing itself; samples() and length() divide by these values, so construction goes
// through Create.
AudioClip::AudioClip(std::string name, std::vector<float> data, int channels, int frequency)
    : name_(std::move(name)), data_(std::move(data)), channels_(channels), frequency_(frequency) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency) {
  // The modulo is reached only when channels is 1 or 2, so it cannot divide by zero. Five stereo
  // samples are refused because they end in half a frame.
  bool usable = (channels == 1 || channels == 2) && frequency > 0 && !samples.empty() &&
                samples.size() % static_cast<std::size_t>(channels) == 0;
  if (!usable) {
    Debug::LogError("AudioClip: cannot make '" + name + "' from " + std::to_string(samples.size()) +
                    " samples, " + std::to_string(channels) + " channels at " + std::to_string(frequency) +
                    " Hz");
    return nullptr;
  }
  // Non-finite values are caught before the clamp, which would let NaN through; an infinity
  // becomes silence, not full level.
  for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(samples), channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::span<const std::byte> bytes) {
  WavReader::Result read = WavReader::Read(bytes);
  if (!read.wav) {
    Debug::LogError("AudioClip: '" + name + "' is not a usable WAV file: " + read.error);
    return nullptr;
  }
  return Create(std::move(name), std::move(read.wav->samples), read.wav->channels, read.wav->frequency);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  std::optional<std::string> bytes = Resources::ReadText("audio/" + std::string(path) + ".wav");
  if (!bytes) return nullptr;
  // The span only views the string, which lives until FromWav returns. A path of "sfx/door" names
  // the clip "door".
  return FromWav(std::filesystem::path(path).filename().string(), std::as_bytes(std::span(*bytes)));
}

}  // namespace engine
