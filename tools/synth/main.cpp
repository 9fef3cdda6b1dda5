// tool_synth: writes the game's sounds under assets/audio/ (or the folder given). With --check it
// writes nothing and fails when a committed file differs from what it would write.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "tools/synth/SoundBank.h"
#include "tools/synth/WavWriter.h"

namespace {

// A missing file reads as empty and so differs from an encoded sound, which has at least a header.
// The sizes are compared first because std::equal takes its length from the old bytes alone and
// could run past the end of the new ones.
bool SameBytes(const std::filesystem::path& path, const std::vector<std::byte>& bytes) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return old.size() == bytes.size() &&
         std::equal(old.begin(), old.end(), reinterpret_cast<const char*>(bytes.data()));
}

}  // namespace

int main(int argc, char** argv) {
  using engine::Debug::Log;
  using engine::Debug::LogError;
  bool check = false;
  std::filesystem::path folder = std::filesystem::path(STUNTLINE_SOURCE_DIR) / "assets" / "audio";
  // Options and folder may come in any order, and the last folder wins; an unknown option stops
  // the run before any sound is made.
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--check") {
      check = true;
    } else if (arg.starts_with("-")) {
      LogError("usage: tool_synth [--check] [folder]");
      return EXIT_FAILURE;
    } else {
      folder = arg;
    }
  }

  // One bad file does not end the loop, so a single run reports each file that differs or cannot
  // be written, and the exit code still tells of failure.
  bool ok = true;
  for (const synth::SoundBank::Sound& sound : synth::SoundBank::All()) {
    std::filesystem::path path = folder / (sound.path + ".wav");
    std::vector<std::byte> bytes = synth::WavWriter::Encode(sound.samples, synth::SoundBank::kSampleRate);
    if (check) {
      if (!SameBytes(path, bytes)) {
        LogError("tool_synth: " + path.string() + " differs from what tool_synth writes; run it and commit");
        ok = false;
      }
    } else if (synth::WavWriter::Write(path, bytes)) {
      Log("tool_synth: wrote " + path.string());
    } else {
      ok = false;
    }
  }
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
