/*
 * Turns the bytes of a WAVE file into interleaved floats. Read first walks the chunks to find the
 * format and the data, then validates the format fields, and only then decodes. Each failed check
 * returns at once with a message and no samples, and the later steps rely on the earlier checks
 * for their bounds.
 */
#include "engine/audio/WavReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxFrequency = 384000;

// Little-endian, whatever the host's byte order. The caller must have checked that both bytes
// exist.
std::uint16_t U16(std::span<const std::byte> b, std::size_t at) {
  return static_cast<std::uint16_t>(std::to_integer<unsigned>(b[at]) | std::to_integer<unsigned>(b[at + 1])
                                                                           << 8);
}

// Low half first: bytes 80 BB 00 00 give 0x0000BB80, which is 48000.
std::uint32_t U32(std::span<const std::byte> b, std::size_t at) {
  return U16(b, at) | static_cast<std::uint32_t>(U16(b, at + 2)) << 16;
}

bool Tag(std::span<const std::byte> b, std::size_t at, std::string_view tag) {
  return std::memcmp(b.data() + at, tag.data(), 4) == 0;
}

/// The chunk tag at `at`, fit for a log line whatever the bytes are.
std::string TagText(std::span<const std::byte> b, std::size_t at) {
  std::string text;
  for (std::size_t i = 0; i < 4; ++i) {
    auto c = std::to_integer<unsigned char>(b[at + i]);
    text += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '.';
  }
  return text;
}

WavReader::Result Fail(std::string error) {
  return {std::nullopt, std::move(error)};
}

float Decode(std::span<const std::byte> b, std::size_t at, bool isFloat) {
  // The cast to a signed type comes first, so 0x8000 becomes -32768 and then -1.0, while 0x7FFF
  // ends just below 1.
  if (!isFloat) return static_cast<float>(static_cast<std::int16_t>(U16(b, at))) / 32768.0f;
  std::uint32_t bits = U32(b, at);
  float v;
  std::memcpy(&v, &bits, sizeof v);
  // NaN and infinities become silence; clamp alone would let NaN through.
  return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
}

}  // namespace

WavReader::Result WavReader::Read(std::span<const std::byte> bytes) {
  if (bytes.size() < 12) return Fail("too short for a RIFF header");
  if (!Tag(bytes, 0, "RIFF")) return Fail("not a RIFF file");
  if (!Tag(bytes, 8, "WAVE")) return Fail("not a WAVE file");

  std::span<const std::byte> fmt, data;
  bool haveFmt = false, haveData = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    std::uint32_t size = U32(bytes, at + 4);
    std::size_t body = at + 8;
    // The loop condition guarantees body <= bytes.size(), so the subtraction cannot wrap, whereas
    // body + size could where size_t is 32 bits.
    if (size > bytes.size() - body)
      return Fail("chunk '" + TagText(bytes, at) + "' runs past the end of the file");
    std::span<const std::byte> chunk = bytes.subspan(body, size);
    // The first chunk of each kind wins; repeats and unknown tags are skipped. Decoding waits
    // until after the loop, so the two may come in either order.
    if (Tag(bytes, at, "fmt ") && !haveFmt) {
      fmt = chunk;
      haveFmt = true;
    } else if (Tag(bytes, at, "data") && !haveData) {
      data = chunk;
      haveData = true;
    }
    // With a missing final pad byte this lands one past the end, which simply ends the loop.
    at = body + size + (size & 1);  // chunks are padded to an even size
  }
  if (!haveFmt) return Fail("no fmt chunk");
  if (!haveData) return Fail("no data chunk");
  if (fmt.size() < 16) return Fail("fmt chunk too short");

  std::uint16_t format = U16(fmt, 0);
  int channels = U16(fmt, 2);
  std::uint32_t frequency = U32(fmt, 4);
  int blockAlign = U16(fmt, 12);
  int bits = U16(fmt, 14);
  if (format == kFormatExtensible) {
    if (fmt.size() < 40) return Fail("extensible fmt chunk too short");
    format = U16(fmt, 24);  // the first two bytes of the sub-format GUID
  }
  bool isFloat = format == kFormatFloat && bits == 32;
  if (!isFloat && !(format == kFormatPcm && bits == 16)) {
    return Fail("unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) +
                " bits");
  }
  if (channels != 1 && channels != 2) return Fail("unsupported channel count " + std::to_string(channels));
  // The upper limit also keeps the later cast to int in range.
  if (frequency == 0 || frequency > kMaxFrequency)
    return Fail("bad sample rate " + std::to_string(frequency));
  // Stereo 16-bit must give 2 * 16 / 8 = 4. Passing this also means blockAlign is not zero in the
  // remainder below.
  if (blockAlign != channels * bits / 8) return Fail("block align does not match the format");
  if (data.empty()) return Fail("no samples");
  if (data.size() % static_cast<std::size_t>(blockAlign) != 0)
    return Fail("data is not a whole number of frames");

  Wav wav{channels, static_cast<int>(frequency), {}};
  std::size_t width = static_cast<std::size_t>(bits / 8);
  wav.samples.reserve(data.size() / width);
  // Whole frames were checked above, so every step has a full sample to read.
  for (std::size_t at = 0; at < data.size(); at += width) wav.samples.push_back(Decode(data, at, isFloat));
  return {std::move(wav), {}};
}

}  // namespace engine
