// Reads RIFF/WAVE bytes from outside (files on disk): PCM 16-bit or 32-bit float, mono or stereo,
// plain or extensible format. Every size is checked against the bytes present; damage is reported,
// never read past.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class WavReader {
 public:
  struct Wav {
    int channels = 0;
    int frequency = 0;
    /// Interleaved, −1..1.
    std::vector<float> samples;
  };
  struct Result {
    std::optional<Wav> wav;
    /// Why the bytes were refused, when `wav` is empty.
    std::string error;
  };

  static Result Read(std::span<const std::byte> bytes);
};

}  // namespace engine
