/*
 * Runs the command-line parser on argument lists written out in the tests and checks what comes
 * back. The parser takes argc and argv as main would, so a small helper turns each list into that
 * shape. A good line gives a result whose options are filled; help, version and bad input give a
 * result without options, and its exit code tells success from failure.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

ParseResult Parse(std::vector<std::string> args) {
  // The program's own name goes in first, since argv[0] is not an option. It must be in place
  // before the pointers are taken: inserting later would move the strings and leave argv dangling.
  args.insert(args.begin(), "stuntline");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, ReadsEveryOption) {
  ParseResult r = Parse({"--headless", "--frames", "30", "--data-dir", "/tmp/x", "--seed", "7", "--log",
                         "out.log", "--remote-config", "http://127.0.0.1:8080/remote_config.json"});
  ASSERT_TRUE(r.options);
  EXPECT_TRUE(r.options->headless);
  EXPECT_EQ(r.options->frames, 30);
  // An option that was not given stays empty, so a run without a time limit can be told from one
  // limited to 0 seconds.
  EXPECT_FALSE(r.options->seconds);
  EXPECT_EQ(r.options->dataDir, "/tmp/x");
  EXPECT_EQ(r.options->seed, 7u);
  EXPECT_EQ(r.options->logFile, "out.log");
  EXPECT_EQ(r.options->remoteConfig, "http://127.0.0.1:8080/remote_config.json");
}

TEST(CommandLine, ReadsALevelRun) {
  ParseResult r = Parse(
      {"--level", "SS0_LV3", "--headless", "--autoplay", "--screenshot", "mid.png", "--report", "run.json"});
  ASSERT_TRUE(r.options);
  EXPECT_EQ(r.options->level, "SS0_LV3");
  EXPECT_TRUE(r.options->autoplay);
  EXPECT_EQ(r.options->screenshot, "mid.png");
  EXPECT_EQ(r.options->report, "run.json");
}

TEST(CommandLine, ReadsAScriptedRun) {
  ParseResult r = Parse({"--headless", "--input-script", "press-play.json", "--report", "end.json"});
  ASSERT_TRUE(r.options);
  EXPECT_EQ(r.options->inputScript, "press-play.json");
  EXPECT_EQ(r.options->report, "end.json");
  EXPECT_TRUE(r.options->level.empty());
}

TEST(CommandLine, HelpAndVersionEndTheRunSuccessfully) {
  for (const char* flag : {"--help", "--version"}) {
    SCOPED_TRACE(flag);
    ParseResult r = Parse({flag});
    // No options means there is nothing to run; only the exit code of 0 sets this apart from a
    // refused line.
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 0);
  }
}

TEST(CommandLine, RejectsBadArguments) {
  // A value that is no number, a negative count, two limits at once, an unknown flag, and a level
  // together with a scene: each alone must refuse the line.
  const std::vector<std::vector<std::string>> cases = {{"--frames", "x"},
                                                       {"--frames", "-1"},
                                                       {"--frames", "1", "--seconds", "1"},
                                                       {"--unknown"},
                                                       {"--level", "SS0_LV3", "--scene", "Sandbox"}};
  for (const auto& args : cases) {
    SCOPED_TRACE(args.front());
    ParseResult r = Parse(args);
    EXPECT_FALSE(r.options);
    EXPECT_NE(r.exitCode, 0);
  }
}

}  // namespace
}  // namespace app
