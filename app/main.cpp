// Entry point of the stuntline binary: parses the command line and runs the game.
#include "app/CommandLine.h"
#include "app/Game.h"

int main(int argc, char** argv) {
  app::ParseResult parsed = app::ParseCommandLine(argc, argv);
  if (!parsed.options) return parsed.exitCode;
  return app::RunGame(*parsed.options);
}
