// The kept receipts: each kept once, read back after a restart, the backup read when the file is damaged,
// and "cannot tell" told apart from "nothing kept".
#include "ads/ReceiptStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"
#include "tests/support/EngineFixture.h"

namespace Base::Ads {
namespace {

using Receipts = std::vector<std::string>;

// Keeps receipts, damages the files on disk and checks what loading then returns. An empty list
// means nothing was kept, while an empty optional means neither the file nor its backup could be
// read.
class ReceiptStoreTest : public testing_support::EngineFixture {
 protected:
  // Leaves a file that exists but ends in the middle of a JSON string, as an interrupted write
  // might.
  static void Damage(const std::filesystem::path& file) { std::ofstream(file, std::ios::trunc) << "{\"rec"; }
};

TEST_F(ReceiptStoreTest, EachReceiptIsKeptOnceInTheOrderBought) {
  EXPECT_EQ(ReceiptStore::Load(), Receipts{}) << "nothing kept yet";
  ASSERT_TRUE(ReceiptStore::Keep("first"));
  ASSERT_TRUE(ReceiptStore::Keep("second"));
  // Keeping a receipt again reports success but neither adds a second entry nor moves the first.
  ASSERT_TRUE(ReceiptStore::Keep("first"));
  EXPECT_EQ(ReceiptStore::Load(), (Receipts{"first", "second"}));
  EXPECT_EQ(ReceiptStore::Path(), dataDir().path() / "receipts.json");
}

TEST_F(ReceiptStoreTest, ADamagedFileFallsBackToItsBackupAndTwoDamagedCopiesCannotTell) {
  ASSERT_TRUE(ReceiptStore::Keep("first"));
  ASSERT_TRUE(ReceiptStore::Keep("second"));  // the .bak holds {"first"}
  Damage(ReceiptStore::Path());
  EXPECT_EQ(ReceiptStore::Load(), Receipts{"first"});
  // Keep builds on what can still be loaded, here the backup's {"first"}, so "second" is lost and
  // the result is {"first", "third"}.
  ASSERT_TRUE(ReceiptStore::Keep("third"));
  EXPECT_EQ(ReceiptStore::Load(), (Receipts{"first", "third"}));

  Damage(ReceiptStore::Path());
  Damage(engine::AtomicFile::BackupPath(ReceiptStore::Path()));
  EXPECT_EQ(ReceiptStore::Load(), std::nullopt);
  EXPECT_TRUE(log().Contains("IAP: the kept receipts cannot be read"));
}

TEST_F(ReceiptStoreTest, FilesOutsideTheLimitsAreDamaged) {
  // One receipt too many, one too long, entries that are not text, an unknown extra key, and a
  // document that is no object. Keep has not run, so no backup can stand in.
  for (const nlohmann::json& document :
       {nlohmann::json{{"receipts", Receipts(ReceiptStore::kMaxReceipts + 1, "r")}},
        nlohmann::json{{"receipts", Receipts{std::string(5000, 'r')}}}, nlohmann::json{{"receipts", {1, 2}}},
        nlohmann::json{{"receipts", Receipts{}}, {"more", 1}}, nlohmann::json::array()}) {
    SCOPED_TRACE(document.dump().substr(0, 60));
    std::ofstream(ReceiptStore::Path(), std::ios::trunc) << document.dump();
    EXPECT_EQ(ReceiptStore::Load(), std::nullopt);
  }
}

}  // namespace
}  // namespace Base::Ads
