// Entry point of the stuntline binary: parses the command line, boots the engine and runs it.
#include <cstdlib>
#include <utility>

#include "app/CommandLine.h"
#include "engine/app/Engine.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/log/Debug.h"
#include "engine/storage/DataFolder.h"
#include "sdk/Services.h"

namespace {

constexpr int kDefaultHeadlessFrames = 60;

int Run(const app::Options& options) {
  using engine::Debug::Log;
  if (!options.logFile.empty() && !engine::Debug::SetLogFile(options.logFile)) return EXIT_FAILURE;
  if (!options.dataDir.empty()) engine::DataFolder::SetOverride(options.dataDir);
  if (!options.headless) Log("No window backend in this build yet: running headless");

  engine::Engine engine(engine::Engine::Options{options.seed});
  sdk::ServiceSettings serviceSettings = sdk::ServiceSettings::Load();
  if (!options.remoteConfig.empty()) serviceSettings.remoteConfig.source = options.remoteConfig;
  sdk::Services services(std::move(serviceSettings));
  engine::HeadlessRunner runner(engine);
  int frames = options.seconds ? runner.RunSeconds(*options.seconds)
                               : runner.RunFrames(options.frames.value_or(kDefaultHeadlessFrames));
  Log("Ran " + std::to_string(frames) + " frames");
  engine.Quit();
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  app::ParseResult parsed = app::ParseCommandLine(argc, argv);
  if (!parsed.options) return parsed.exitCode;
  return Run(*parsed.options);
}
