// The stuntline command line: what to run and how.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
  bool headless = false;
  std::optional<int> frames;
  std::optional<double> seconds;
  std::string dataDir;
  std::uint64_t seed = 0;
  std::string logFile;
  /// The scene to load (empty: the sandbox).
  std::string scene;
  /// Drive by itself with the scene's autoplay input.
  bool autoplay = false;
  /// PNG of the last frame, written at exit.
  std::string screenshot;
  /// Where remote configuration is fetched from: a file or an http:// URL (empty: the data folder's file).
  std::string remoteConfig;
  /// A ramp level to play through its mode scene ("SS0_LV3", "LV_4"); headless, until its result.
  std::string level;
  /// Where the run writes its report as JSON at exit (with --level, the level's result and missions too).
  std::string report;
  /// An interface script to play (app/InterfaceScript.h); headless runs end when it is done.
  std::string inputScript;
};

/// Parses argv. Answers the options, or the exit code when parsing ended the run (--help, --version,
/// a bad argument — with its message printed).
struct ParseResult {
  std::optional<Options> options;
  int exitCode = 0;
};
ParseResult ParseCommandLine(int argc, char** argv);

}  // namespace app
