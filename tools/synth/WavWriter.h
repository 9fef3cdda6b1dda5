// Writes mono 16-bit PCM WAV files, the format of the sounds the game ships.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

namespace synth {

class WavWriter {
 public:
  /// The file's bytes: samples (−1..1, clamped) rounded to 16 bits.
  static std::vector<std::byte> Encode(std::span<const float> samples, int sampleRate);
  /// Writes the file, creating its folder; false (with a line on stderr) when it cannot.
  static bool Write(const std::filesystem::path& path, const std::vector<std::byte>& bytes);
};

}  // namespace synth
