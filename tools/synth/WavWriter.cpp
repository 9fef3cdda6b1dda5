/*
 * Builds a whole WAV image in memory, header first and then the samples, and separately puts such
 * bytes on disk, so a caller can compare them without writing.
 */
#include "tools/synth/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string_view>

#include "engine/log/Debug.h"

namespace synth {
namespace {

class Bytes {
 public:
  void Tag(std::string_view tag) {
    for (char c : tag) out.push_back(static_cast<std::byte>(c));
  }
  void U16(std::uint32_t v) {
    for (int i = 0; i < 2; ++i) out.push_back(static_cast<std::byte>((v >> (8 * i)) & 0xFF));
  }
  void U32(std::uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  std::vector<std::byte> out;
};

}  // namespace

std::vector<std::byte> WavWriter::Encode(std::span<const float> samples, int sampleRate) {
  auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  auto rate = static_cast<std::uint32_t>(sampleRate);
  Bytes b;
  b.Tag("RIFF");
  // This size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the data
  // header make 36.
  b.U32(36 + dataBytes);
  b.Tag("WAVE");
  b.Tag("fmt ");
  b.U32(16);
  b.U16(1);  // PCM
  b.U16(1);  // mono
  b.U32(rate);
  b.U32(rate * 2);  // bytes per second
  b.U16(2);         // bytes per frame
  b.U16(16);        // bits per sample
  b.Tag("data");
  b.U32(dataBytes);
  for (float s : samples) {
    // Scaling by 32767 keeps both ends in range: 1 gives 32767 and -1 gives -32767.
    long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    b.U16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  return std::move(b.out);
}

bool WavWriter::Write(const std::filesystem::path& path, const std::vector<std::byte>& bytes) {
  std::error_code ec;
  // A failure here is not tested: the file then fails to open and the check below reports it.
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    engine::Debug::LogError("tool_synth: cannot write " + path.string());
    return false;
  }
  return true;
}

}  // namespace synth
