// One run of the game from parsed options: the engine, the services, the scene, the runner that fits
// (window or headless) and what is reported at exit.
#pragma once

#include "app/CommandLine.h"

namespace app {

/// Answers the process exit code.
int RunGame(Options options);

}  // namespace app
