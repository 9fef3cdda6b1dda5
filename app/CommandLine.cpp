/*
 * Declares the options with CLI11, parses argv and hands back either the filled Options or an exit
 * code. The options are bound by reference to one local Options, so parsing writes straight into
 * it and a default survives when its option is not given. Conflicts and ranges are stated on the
 * options themselves, so CLI11 refuses them before RunGame starts.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace app {

ParseResult ParseCommandLine(int argc, char** argv) {
  CLI::App cli{
      "Stuntline: a car-stunt driving game.\n"
      "Modes: play in a window when a display exists (otherwise a headless demo), or --headless with\n"
      "--frames/--seconds; --scene picks the scene, --level plays a ramp level, --autoplay drives by "
      "itself,\n"
      "--screenshot saves the last frame, --input-script plays a script of presses, --report writes "
      "the end state."};
  Options o;
  cli.set_version_flag("--version", std::string("stuntline ") + STUNTLINE_VERSION);
  cli.add_flag("--headless", o.headless, "Run without a window, stepping fixed 1/60 s frames");
  // The field is an optional, so --frames 0 stays distinct from no --frames at all.
  cli.add_option("--frames", o.frames, "Frames to run headless, then quit")->check(CLI::Range(0, 100000000));
  // excludes looks --frames up by name, so that option must already be added. The upper bound of
  // 1e7 s at 1/60 s a frame is 600,000,000 frames, which still fits a 32-bit int.
  cli.add_option("--seconds", o.seconds, "Seconds of game time to run headless, then quit")
      ->check(CLI::Range(0.0, 1e7))
      ->excludes("--frames");
  // The pointer is kept so that --level can exclude this option.
  auto* scene = cli.add_option("--scene", o.scene, "Scene to load instead of the start through the splash");
  cli.add_option(
         "--level", o.level,
         "Ramp level to play through its mode scene once the start reaches the menu (SS<season>_LV<level> "
         "or LV_<level>); headless it runs until the level's result and prints it as one JSON line")
      ->excludes(scene);
  cli.add_option("--report", o.report,
                 "Write a JSON report to FILE at exit: scenes, game state, coins, stars, cars, modes, open "
                 "screens (with --level also the level's result and missions)")
      ->type_name("FILE");
  cli.add_option("--input-script", o.inputScript,
                 "Play the interface script FILE (presses, taps, keys, autopilot, screenshots, driving); "
                 "headless runs end when it is done")
      ->type_name("FILE");
  cli.add_flag("--autoplay", o.autoplay, "Drive by itself with the scene's autoplay input");
  cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame to FILE at exit")
      ->type_name("FILE");
  cli.add_option("--data-dir", o.dataDir,
                 "Folder for saves and preferences (default: $XDG_DATA_HOME/stuntline)");
  cli.add_option("--seed", o.seed, "Seed of the random numbers, for reproducible runs");
  cli.add_option("--log", o.logFile, "Also write the log to this file");
  cli.add_option("--remote-config", o.remoteConfig,
                 "Remote configuration source: a JSON file or an http:// URL (default: remote_config.json in "
                 "the data folder)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version arrive here too, as CLI11 throws for them; cli.exit prints the text and
    // gives 0 for those, non-zero for a bad argument.
    return {std::nullopt, cli.exit(e)};
  }
  return {o, 0};
}

}  // namespace app
