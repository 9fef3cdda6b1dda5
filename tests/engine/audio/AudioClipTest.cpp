/*
 * Checks the WAV decoder, the clip factory and the shipped sounds. WAV files are built in memory
 * from chunks, so a test can choose their order and format, or take one valid file and overwrite
 * bytes at known offsets. Each refusal has to give a null clip and one log line with its reason.
 * The last tests go through the asset folder and load by name.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

using Bytes = std::vector<std::byte>;

// Writes the low `width` bytes of `value`, lowest first as RIFF wants: 0xFFFE with width 2 becomes
// FE FF. It overwrites and never grows the buffer, so the bytes must already be there.
void Put(Bytes& b, std::size_t at, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i)
    b[at + static_cast<std::size_t>(i)] = static_cast<std::byte>(value >> (8 * i));
}

/// RIFF chunks in order, each padded to an even size.
class Riff {
 public:
  Riff& Chunk(const char* tag, const Bytes& body) {
    Append(tag);
    Bytes size(4);
    // The size field leaves out the padding: a body of 3 bytes is stored as size 3 but takes 4
    // bytes after the header.
    Put(size, 0, static_cast<std::uint32_t>(body.size()), 4);
    chunks_.insert(chunks_.end(), size.begin(), size.end());
    chunks_.insert(chunks_.end(), body.begin(), body.end());
    if (body.size() % 2) chunks_.push_back(std::byte{0});
    return *this;
  }
  Bytes Build() const {
    Bytes out;
    for (char c : std::string("RIFF")) out.push_back(static_cast<std::byte>(c));
    Bytes size(4);
    // The RIFF size counts everything after itself, so the four bytes of "WAVE" are added. The
    // valid file below has 40 bytes of chunks, giving 44 here and 52 bytes in all.
    Put(size, 0, static_cast<std::uint32_t>(chunks_.size() + 4), 4);
    out.insert(out.end(), size.begin(), size.end());
    for (char c : std::string("WAVE")) out.push_back(static_cast<std::byte>(c));
    out.insert(out.end(), chunks_.begin(), chunks_.end());
    return out;
  }

 private:
  // Reads exactly four characters, which is why "fmt " needs its trailing space.
  void Append(const char* tag) {
    for (int i = 0; i < 4; ++i) chunks_.push_back(static_cast<std::byte>(tag[i]));
  }
  Bytes chunks_;
};

Bytes Fmt(std::uint16_t format, int channels, int rate, int bits, bool extensible = false) {
  Bytes f(extensible ? 40 : 16);
  // Bytes in one frame across all channels: stereo at 16 bits gives 2 * 16 / 8 = 4, and at 44100
  // Hz the byte rate is then 176400.
  int align = channels * bits / 8;
  Put(f, 0, extensible ? 0xFFFE : format, 2);
  Put(f, 2, static_cast<std::uint32_t>(channels), 2);
  Put(f, 4, static_cast<std::uint32_t>(rate), 4);
  Put(f, 8, static_cast<std::uint32_t>(rate * align), 4);
  Put(f, 12, static_cast<std::uint32_t>(align), 2);
  Put(f, 14, static_cast<std::uint32_t>(bits), 2);
  if (extensible) {
    // Length of the extension after this field: 40 bytes less the 18 up to here.
    Put(f, 16, 22, 2);
    Put(f, 24, format, 2);  // the sub-format GUID starts with the plain format tag
  }
  return f;
}

Bytes Pcm16(std::initializer_list<std::int16_t> samples) {
  Bytes d(samples.size() * 2);
  std::size_t at = 0;
  for (std::int16_t s : samples) {
    // The cast to unsigned keeps the two bytes of a negative sample: -32768 is written as 00 80.
    Put(d, at, static_cast<std::uint16_t>(s), 2);
    at += 2;
  }
  return d;
}

/// Canonical 44-byte-header mono PCM16 file: fmt at 12, data size at 40, samples from 44.
Bytes ValidWav() {
  // The damage table depends on this layout: format tag at 20, channels at 22, rate at 24, block
  // align at 32, bits at 34 and the data tag at 36. Changing the chunks moves those offsets.
  return Riff().Chunk("fmt ", Fmt(1, 1, 22050, 16)).Chunk("data", Pcm16({0, 16384, -32768, 32767})).Build();
}

std::shared_ptr<AudioClip> Decode(const Bytes& bytes) {
  return AudioClip::FromWav("test", bytes);
}

TEST(AudioClip, ReadsPcm16FloatStereoExtensibleAndSkipsOtherChunks) {
  std::shared_ptr<AudioClip> pcm = Decode(ValidWav());
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->channels(), 1);
  EXPECT_EQ(pcm->frequency(), 22050);
  EXPECT_EQ(pcm->samples(), 4);
  // Samples are divided by 32768, so the lowest reaches -1 exactly and the highest stays just
  // below 1.
  EXPECT_EQ(std::vector<float>(pcm->data().begin(), pcm->data().end()),
            (std::vector<float>{0, 0.5f, -1, 32767 / 32768.0f}));

  Bytes floats(4 * 4);
  const float values[] = {0.25f, -0.75f, 2.0f, -0.5f};  // out of range clamps
  std::memcpy(floats.data(), values, sizeof values);
  Bytes odd{std::byte{'x'}, std::byte{'y'}, std::byte{'z'}};  // an odd chunk is padded
  std::shared_ptr<AudioClip> stereo =
      Decode(Riff().Chunk("LIST", odd).Chunk("fmt ", Fmt(3, 2, 48000, 32)).Chunk("data", floats).Build());
  ASSERT_TRUE(stereo);
  EXPECT_EQ(stereo->channels(), 2);
  EXPECT_EQ(stereo->samples(), 2);
  EXPECT_EQ(std::vector<float>(stereo->data().begin(), stereo->data().end()),
            (std::vector<float>{0.25f, -0.75f, 1, -0.5f}));

  // Here the data comes before its format, so the decoder can't convert samples as it meets them.
  // Two values in two channels make one frame.
  std::shared_ptr<AudioClip> extensible =
      Decode(Riff().Chunk("data", Pcm16({100, 200})).Chunk("fmt ", Fmt(1, 2, 44100, 16, true)).Build());
  ASSERT_TRUE(extensible);
  EXPECT_EQ(extensible->samples(), 1);
  EXPECT_FLOAT_EQ(extensible->length(), 1 / 44100.0f);
}

TEST(AudioClip, RefusesDamagedFilesWithOneLogLine) {
  // Both helpers return a function that keeps its arguments by value, since it runs later from the
  // table.
  auto cut = [](std::size_t size) { return [size](Bytes& b) { b.resize(size); }; };
  auto set = [](std::size_t at, std::uint32_t value, int width) {
    return [=](Bytes& b) { Put(b, at, value, width); };
  };
  struct Case {
    const char* name;
    std::function<void(Bytes&)> damage;
    const char* reason;
  } cases[] = {
      {"empty", cut(0), "too short for a RIFF header"},
      {"cut in the RIFF header", cut(11), "too short for a RIFF header"},
      {"not RIFF", set(0, 0x58464952, 4), "not a RIFF file"},  // "RIFX"
      {"not WAVE", set(8, 0x58564157, 4), "not a WAVE file"},  // "WAVX"
      {"cut in the fmt header", cut(16), "no fmt chunk"},
      {"cut in the fmt body", cut(30), "chunk 'fmt ' runs past the end of the file"},
      {"cut in the samples", cut(46), "chunk 'data' runs past the end of the file"},
      {"data size past the end", set(40, 0xFFFFFFFF, 4), "chunk 'data' runs past the end of the file"},
      {"no data", cut(36), "no data chunk"},
      {"short fmt", [](Bytes& b) { b = Riff().Chunk("fmt ", Bytes(14)).Chunk("data", Pcm16({0})).Build(); },
       "fmt chunk too short"},
      {"short extensible fmt", set(20, 0xFFFE, 2), "extensible fmt chunk too short"},
      {"unreadable chunk",
       [](Bytes& b) {
         // Replaces the data tag with the bytes 01 0A FF 00, none of them printable, so the log
         // must show four dots. The size set next reaches past the end and triggers the refusal.
         Put(b, 36, 0x00FF0A01, 4);
         Put(b, 40, 0xFFFF, 4);
       },
       "chunk '....' runs past the end of the file"},
      {"compressed", set(20, 2, 2), "unsupported sample format 2 with 16 bits"},
      {"8-bit", set(34, 8, 2), "unsupported sample format 1 with 8 bits"},
      {"float of 16 bits", set(20, 3, 2), "unsupported sample format 3 with 16 bits"},
      {"three channels", set(22, 3, 2), "unsupported channel count 3"},
      {"zero rate", set(24, 0, 4), "bad sample rate 0"},
      {"block align", set(32, 4, 2), "block align does not match the format"},
      {"no samples", [](Bytes& b) { b.resize(44), Put(b, 40, 0, 4); }, "no samples"},
      {"half a frame", [](Bytes& b) { b.resize(47), Put(b, 40, 3, 4); },
       "data is not a whole number of frames"},
      {"garbage", [](Bytes& b) { std::fill(b.begin(), b.end(), std::byte{0xA5}); }, "not a RIFF file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case damages a fresh copy, so faults don't add up.
    Bytes bytes = ValidWav();
    c.damage(bytes);
    LogCapture log;
    EXPECT_FALSE(Decode(bytes));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.ContainsFragment(std::string("AudioClip: 'test' is not a usable WAV file: ") + c.reason))
        << log.Texts().front();
  }
}

TEST(AudioClip, FromSamplesChecksTheShapeAndCleansValues) {
  // Refused in turn: no samples, three channels, three values that don't fill stereo frames, and a
  // rate of zero. Each adds one log line.
  LogCapture log;
  EXPECT_FALSE(AudioClip::Create("none", {}, 1, 22050));
  EXPECT_FALSE(AudioClip::Create("three", {0, 0, 0}, 3, 22050));
  EXPECT_FALSE(AudioClip::Create("odd", {0, 0, 0}, 2, 22050));
  EXPECT_FALSE(AudioClip::Create("still", {0}, 1, 0));
  EXPECT_EQ(log.Lines().size(), 4u);
  // Finite values are clamped, so 1.5 becomes 1, but infinity and NaN become 0. Four values in two
  // channels are two frames, hence a length of 2 / 11025 s.
  std::shared_ptr<AudioClip> clip = AudioClip::Create(
      "ok", {1.5f, -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), 0.5f}, 2,
      11025);
  ASSERT_TRUE(clip);
  EXPECT_EQ(std::vector<float>(clip->data().begin(), clip->data().end()),
            (std::vector<float>{1, 0, 0, 0.5f}));
  EXPECT_FLOAT_EQ(clip->length(), 2 / 11025.0f);
}

TEST(AudioClip, LoadsEveryShippedSound) {
  const std::set<std::string> expected = {
      "MainMenuMusic",    "GamePlayMusic",   "Sounds/sfx_engine_loop", "Sounds/sfx_tyre_squeal",
      "Sounds/sfx_nitro", "Sounds/sfx_coin", "Sounds/CheckPoint",      "Sounds/sfx_crash",
      "Sounds/sfx_click", "Sounds/LevelWin", "Sounds/LevelFail",       "Sounds/Alert"};
  std::filesystem::path root = Resources::AssetsRoot() / "audio";
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".wav") continue;
    // Turns a path into the name Load expects: Sounds/Alert.wav under the root becomes
    // "Sounds/Alert". The clip's own name is only the last part, "Alert".
    std::string name = entry.path().lexically_relative(root).replace_extension().generic_string();
    SCOPED_TRACE(name);
    found.insert(name);
    std::shared_ptr<AudioClip> clip = AudioClip::Load(name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), entry.path().stem().string());
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_GT(clip->length(), 0.02f);
    EXPECT_LE(clip->length(), 8.0f);
  }
  // Comparing whole sets catches a missing sound as well as one nobody listed.
  EXPECT_EQ(found, expected);
}

TEST(AudioClip, MissingFileIsLogged) {
  LogCapture log;
  EXPECT_FALSE(AudioClip::Load("Sounds/no_such_sound"));
  EXPECT_TRUE(log.ContainsFragment("cannot read 'audio/Sounds/no_such_sound.wav'"));
}

}  // namespace
}  // namespace engine
