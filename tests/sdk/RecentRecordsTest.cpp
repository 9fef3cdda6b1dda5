// What the stand-ins keep of what they received stays within its bound however long the run: the newest
// calls and events in order, the older ones counted as let go; the event file has every line until it is
// full, then it is set aside once and begun anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "sdk/CallRecorder.h"
#include "sdk/EventLog.h"
#include "tests/support/TempDir.h"

namespace sdk {
namespace {

// How far the two count tests go past the bound, and so the number of records they expect to be
// let go.
constexpr int kOver = 5;

TEST(RecentRecordsTest, TheRecorderKeepsTheNewestCallsAndCountsTheRest) {
  CallRecorder recorder;
  const int total = static_cast<int>(CallRecorder::kKeptCalls) + kOver;
  // Each call carries its number, which shows which ones remain: 0 to 4 go, so the oldest kept is
  // 5.
  for (int i = 0; i < total; ++i) recorder.Record(i % 2 ? "analytics.LogEvent" : "ads.Load", {{"i", i}});

  EXPECT_EQ(recorder.size(), CallRecorder::kKeptCalls);
  EXPECT_EQ(recorder.dropped(), std::uint64_t{kOver});
  const std::vector<RecordedCall> calls = recorder.Calls();
  ASSERT_EQ(calls.size(), CallRecorder::kKeptCalls);
  EXPECT_EQ(calls.front().arguments["i"], kOver);
  EXPECT_EQ(calls.back().arguments["i"], total - 1);
  // Count looks only at the calls still kept, so the two names add up to the bound and not to
  // total.
  EXPECT_EQ(recorder.Count("analytics.LogEvent") + recorder.Count("ads.Load"),
            static_cast<int>(CallRecorder::kKeptCalls));
  EXPECT_EQ(recorder.Names().size(), CallRecorder::kKeptCalls);

  // Clearing also resets the dropped count, not just the list.
  recorder.Clear();
  EXPECT_EQ(recorder.size(), 0u);
  EXPECT_EQ(recorder.dropped(), 0u);
}

TEST(RecentRecordsTest, AnEventLogKeepsTheNewestEntriesInMemoryAndEveryLineInItsFile) {
  testing_support::TempDir folder;
  // Set before the log is made, so that its bare file name resolves inside the temporary folder.
  engine::DataFolder::SetOverride(folder.path());
  const int total = static_cast<int>(EventLog::kKeptEntries) + kOver;
  {
    // The log lives in a block of its own and is closed before the file is read.
    EventLog log("events.jsonl");
    for (int i = 0; i < total; ++i) log.Append({{"i", i}});
    const std::vector<nlohmann::ordered_json> entries = log.Entries();
    ASSERT_EQ(entries.size(), EventLog::kKeptEntries);
    EXPECT_EQ(entries.front()["i"], kOver);
    EXPECT_EQ(entries.back()["i"], total - 1);
    EXPECT_EQ(log.dropped(), std::uint64_t{kOver});
  }
  std::ifstream in(folder.path() / "events.jsonl");
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  // The file also has the five lines that memory let go.
  EXPECT_EQ(lines, total);
  // The override is static and would otherwise carry over into later tests.
  engine::DataFolder::ClearOverride();
}

// Returns the "i" of each line in file order, or nothing when the file is missing.
std::vector<int> NumbersIn(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<int> numbers;
  for (std::string line; std::getline(in, line);) numbers.push_back(nlohmann::json::parse(line)["i"]);
  return numbers;
}

TEST(RecentRecordsTest, AFullEventFileIsSetAsideSoTheFolderKeepsTwoFilesAtMost) {
  testing_support::TempDir folder;
  engine::DataFolder::SetOverride(folder.path());
  const std::string padding(1000, 'x');
  // The size of the shortest line, 1017 bytes with its line end; an i of more digits makes a line
  // slightly longer.
  const std::uintmax_t lineBytes = nlohmann::ordered_json{{"i", 0}, {"pad", padding}}.dump().size() + 1;
  // Enough for two and a half files, so the file fills up twice and the second set-aside has to
  // replace the first.
  const int total = static_cast<int>(EventLog::kFileBytes * 5 / 2 / lineBytes);
  {
    EventLog log("events.jsonl");
    for (int i = 0; i < total; ++i) log.Append({{"i", i}, {"pad", padding}});
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    names.push_back(entry.path().filename().string());
  // The directory is listed in no particular order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"events.jsonl", "events.jsonl.1"}));
  const std::filesystem::path current = folder.path() / "events.jsonl",
                              aside = folder.path() / "events.jsonl.1";
  EXPECT_LT(std::filesystem::file_size(current), EventLog::kFileBytes);
  // The file set aside may pass the bound by part of a line, because a line is never split between
  // the two files.
  EXPECT_LT(std::filesystem::file_size(aside), EventLog::kFileBytes + lineBytes);
  // The two files hold the newest lines without a gap, the last one last.
  std::vector<int> numbers = NumbersIn(aside);
  const std::vector<int> newest = NumbersIn(current);
  numbers.insert(numbers.end(), newest.begin(), newest.end());
  ASSERT_FALSE(numbers.empty());
  EXPECT_EQ(numbers.back(), total - 1);
  // Runs across the seam between the files as well. The first number is not checked against 0,
  // since the oldest lines went with the replaced file.
  for (std::size_t k = 1; k < numbers.size(); ++k) EXPECT_EQ(numbers[k], numbers[k - 1] + 1);
  engine::DataFolder::ClearOverride();
}

}  // namespace
}  // namespace sdk
