/*
 * Checks that a write either replaces a file whole or leaves the previous content readable. New
 * bytes go to a temp file beside the target, the old content is kept as the `.bak`, and a rename
 * puts the new file in place; simulated crashes stop a write between these steps. ReadValidated
 * asks a validator about the main file and turns to the backup if that fails. The tests judge the
 * outcome by the names left in the folder, the bytes in each file and the captured log.
 */
#include "engine/storage/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/log/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public testing::Test {
 protected:
  // The crash point is static: one left set would break a write in a later test.
  void TearDown() override { AtomicFile::SimulateCrashForTests(AtomicFile::CrashPoint::None); }

  std::set<std::string> FolderNames() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      names.insert(entry.path().filename().string());
    return names;
  }

  int TempFileCount() const {
    const std::set<std::string> names = FolderNames();
    return static_cast<int>(std::count_if(
        names.begin(), names.end(), [](const std::string& n) { return n.starts_with("game.gd.tmp."); }));
  }

  // Writes straight to the path, past AtomicFile, so neither the backup nor the temp files change.
  static void Spoil(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  testing_support::TempDir dir;
  fs::path file = dir.path() / "game.gd";
  LogCapture log;
};

// The prefix is captured by value, since the validator outlives the argument it was made from.
// `good` accepts both `good 1` and `good 2`, so the tests can tell which copy was read.
AtomicFile::Validator Accepts(const std::string& good) {
  return [good](std::string_view bytes, const fs::path&) { return bytes.starts_with(good); };
}

TEST_F(AtomicFileTest, WriteReplacesFileAndKeepsPreviousAsBackup) {
  ASSERT_TRUE(AtomicFile::Write(file, "first"));
  EXPECT_FALSE(fs::exists(AtomicFile::BackupPath(file)));
  ASSERT_TRUE(AtomicFile::Write(file, "second, longer"));
  // The backup goes only one write back: it now holds `second, longer`, and `first` is gone. Since
  // `third` is shorter than what it replaces, leftover bytes would show.
  ASSERT_TRUE(AtomicFile::Write(file, "third"));

  EXPECT_EQ(AtomicFile::Read(file), "third");
  EXPECT_EQ(AtomicFile::Read(AtomicFile::BackupPath(file)), "second, longer");
  EXPECT_EQ(FolderNames(), (std::set<std::string>{"game.gd", "game.gd.bak"}));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AtomicFileTest, WriteInterruptedBeforeRenameLeavesPreviousFileReadable) {
  for (AtomicFile::CrashPoint point :
       {AtomicFile::CrashPoint::AfterTempWrite, AtomicFile::CrashPoint::AfterBackup}) {
    SCOPED_TRACE(static_cast<int>(point));
    ASSERT_TRUE(AtomicFile::Write(file, "old"));
    // Both points lie before the rename, so the main file still holds `old` whichever one is hit.
    AtomicFile::SimulateCrashForTests(point);
    EXPECT_FALSE(AtomicFile::Write(file, "new"));
    EXPECT_EQ(TempFileCount(), 1) << "the interrupted write's temp file stays behind, as after a crash";

    EXPECT_EQ(AtomicFile::Read(file), "old");
    EXPECT_EQ(AtomicFile::ReadValidated(file, Accepts("old")), "old");

    // This write succeeds without a reset of the crash point, as a simulated crash strikes once.
    // It also clears away the temp file the broken write left, so two names remain.
    ASSERT_TRUE(AtomicFile::Write(file, "newer"));
    EXPECT_EQ(AtomicFile::Read(file), "newer");
    EXPECT_EQ(AtomicFile::Read(AtomicFile::BackupPath(file)), "old");
    EXPECT_EQ(FolderNames(), (std::set<std::string>{"game.gd", "game.gd.bak"}));
  }
}

TEST_F(AtomicFileTest, FirstWriteRemovesTempFilesOfAnEarlierRun) {
  Spoil(dir.path() / "game.gd.tmp.Ab12Cd", "half written");
  // Only temp files named after the target are swept; this one could belong to a write to the
  // other file.
  Spoil(dir.path() / "other.gd.tmp.Ab12Cd", "another file's");
  ASSERT_TRUE(AtomicFile::Write(file, "first"));
  ASSERT_TRUE(AtomicFile::Write(file, "second"));
  EXPECT_EQ(FolderNames(), (std::set<std::string>{"game.gd", "game.gd.bak", "other.gd.tmp.Ab12Cd"}));
}

TEST_F(AtomicFileTest, FailedWriteKeepsPreviousFileAndLeavesNoTempFile) {
  struct Case {
    const char* name;
    fs::path blocked;  // a folder with something in it, where the write needs a file
    std::set<std::string> names;
  };
  const Case cases[] = {
      {"target is a folder", file, {"game.gd"}},
      {"backup name is taken by a folder", AtomicFile::BackupPath(file), {"game.gd", "game.gd.bak"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(file);
    fs::remove_all(AtomicFile::BackupPath(file));
    // With a folder in the target's place there can be no earlier file. Only the backup case has
    // one, and it must survive.
    const bool hasPrevious = c.blocked != file;
    if (hasPrevious) {
      ASSERT_TRUE(AtomicFile::Write(file, "previous"));
    }
    // The entry inside keeps the folder from being deleted like a plain file or an empty folder.
    fs::create_directories(c.blocked / "inside");
    log.Clear();

    EXPECT_FALSE(AtomicFile::Write(file, "bytes"));
    EXPECT_EQ(FolderNames(), c.names);
    if (hasPrevious) {
      EXPECT_EQ(AtomicFile::Read(file), "previous");
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].text.starts_with("AtomicFile: cannot write " + file.string()));
  }

  // Write doesn't create a missing parent folder: it fails with a single log line.
  log.Clear();
  EXPECT_FALSE(AtomicFile::Write(dir.path() / "missing" / "prefs.json", "bytes"));
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(AtomicFileTest, ReadValidatedFallsBackToBackup) {
  struct Case {
    const char* name;
    void (*damage)(const fs::path& main);
  };
  const Case cases[] = {
      {"rejected", [](const fs::path& main) { Spoil(main, "garbage"); }},
      {"missing", [](const fs::path& main) { fs::remove(main); }},
      {"unreadable",
       [](const fs::path& main) {
         // A folder under the file's name exists but has no bytes to read, unlike the missing file
         // above.
         fs::remove(main);
         fs::create_directory(main);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The damaged main file goes first, so each round begins without one. A backup from the last
    // round needs no removal, because writing `good 2` replaces it with `good 1`.
    fs::remove_all(file);
    ASSERT_TRUE(AtomicFile::Write(file, "good 1"));
    ASSERT_TRUE(AtomicFile::Write(file, "good 2"));
    c.damage(file);
    log.Clear();

    EXPECT_EQ(AtomicFile::ReadValidated(file, Accepts("good")), "good 1");
    EXPECT_TRUE(log.ContainsFragment("reading " + AtomicFile::BackupPath(file).string()));
  }
}

// A main file that failed to read must not become the `.bak`: a crash anywhere in the next write would
// otherwise leave two bad copies.
TEST_F(AtomicFileTest, WriteAfterARejectedMainFileKeepsTheGoodBackupAtEveryStep) {
  struct Case {
    AtomicFile::CrashPoint point;
    const char* main;  // what a restart reads
  };
  // Up to the rename a restart finds `good 1` through the backup; from the rename on it finds
  // `good 3`. No case expects `good 2`, because Spoil overwrote the only copy.
  const Case cases[] = {
      {AtomicFile::CrashPoint::AfterSweep, "good 1"},  {AtomicFile::CrashPoint::AfterTempWrite, "good 1"},
      {AtomicFile::CrashPoint::AfterBackup, "good 1"}, {AtomicFile::CrashPoint::AfterRename, "good 3"},
      {AtomicFile::CrashPoint::None, "good 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.point));
    // A folder for each crash point keeps backups and set-aside files of one case out of the next
    // one's count.
    const fs::path folder = dir.path() / std::to_string(static_cast<int>(c.point));
    fs::create_directory(folder);
    const fs::path main = folder / "game.gd";
    ASSERT_TRUE(AtomicFile::Write(main, "good 1"));
    ASSERT_TRUE(AtomicFile::Write(main, "good 2"));
    Spoil(main, "garbage");
    // Part of the setup, not just a check: Write takes no validator, so this read is what finds
    // the main file bad before the write comes.
    ASSERT_EQ(AtomicFile::ReadValidated(main, Accepts("good")), "good 1");

    AtomicFile::SimulateCrashForTests(c.point);
    (void)AtomicFile::Write(main, "good 3");

    EXPECT_EQ(AtomicFile::ReadValidated(main, Accepts("good")), c.main);
    EXPECT_EQ(AtomicFile::Read(AtomicFile::BackupPath(main)), "good 1");
    // Counted after both reads and the write, so none of them may put a second copy aside.
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (!entry.path().filename().string().starts_with("game.gd.corrupt-")) continue;
      ++kept;
      EXPECT_EQ(AtomicFile::Read(entry.path()), "garbage");
    }
    EXPECT_EQ(kept, 1) << "the damaged file is kept aside once";
  }
}

TEST_F(AtomicFileTest, ReadValidatedAnswersNoneWhenBothCopiesAreBad) {
  ASSERT_TRUE(AtomicFile::Write(file, "bad 1"));
  // The second write moves `bad 1` into the backup, so the validator refuses both copies.
  ASSERT_TRUE(AtomicFile::Write(file, "bad 2"));
  EXPECT_EQ(AtomicFile::ReadValidated(file, Accepts("good")), std::nullopt);
}

TEST_F(AtomicFileTest, MissingFileIsNoneWithoutLogLine) {
  EXPECT_EQ(AtomicFile::Read(file), std::nullopt);
  EXPECT_EQ(AtomicFile::ReadValidated(file, Accepts("")), std::nullopt);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AtomicFileTest, FileAboveLimitIsRefused) {
  // The limit itself is allowed: 101 bytes are refused at 100 and read at 101.
  ASSERT_TRUE(AtomicFile::Write(file, std::string(101, 'x')));
  EXPECT_EQ(AtomicFile::Read(file, 100), std::nullopt);
  EXPECT_TRUE(
      log.Contains("AtomicFile: cannot read " + file.string() + ": larger than the limit of 100 bytes"));
  EXPECT_EQ(AtomicFile::Read(file, 101)->size(), 101u);
}

}  // namespace
}  // namespace engine
