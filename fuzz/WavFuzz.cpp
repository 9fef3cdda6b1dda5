// Reads outside bytes as a WAV file: any input is a sound or a refusal with a reason, and a sound's
// samples are whole frames within -1..1.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/audio/WavReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto result = engine::WavReader::Read(std::span(reinterpret_cast<const std::byte*>(data), size));
  if (result.wav.has_value() == !result.error.empty()) std::abort();
  if (!result.wav) return 0;
  const engine::WavReader::Wav& wav = *result.wav;
  if (wav.channels <= 0 || wav.frequency <= 0 ||
      wav.samples.size() % static_cast<std::size_t>(wav.channels) != 0)
    std::abort();
  for (const float sample : wav.samples) {
    if (!(std::abs(sample) <= 1)) std::abort();
  }
  return 0;
}
