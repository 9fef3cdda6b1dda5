// The framework collections shipped in assets/data/: they match the catalogue, make a full save file, come
// back from a reset, and a broken file leaves its collection empty without stopping the load.
#include <gtest/gtest.h>

#include <fstream>

#include "data/profile/DataManager.h"
#include "data/save/AppSettings.h"
#include "engine/object/World.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "tests/data/ForgetDataManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace Base {
namespace {

using engine::record::ToJson;

// Turning the collection into JSON lets a test compare its whole content at once. A failed load
// gives a null value, which does not equal a serialized collection, so a missing file cannot pass
// as a match.
template <class T>
nlohmann::json Shipped(const std::string& name) {
  std::optional<T> loaded = engine::Resources::LoadSettings<T>("data/" + name);
  return loaded ? ToJson(*loaded) : nlohmann::json();
}

// DataManager keeps its collections in static members, which outlive a test. They are forgotten on
// destruction as well as before each launch, so neither the next test nor a second launch inherits
// them.
class ShippedCollectionsTest : public testing_support::EngineFixture {
 protected:
  ~ShippedCollectionsTest() override { Forget(); }

  /// A launch of a manager with nothing assigned: it takes the shipped collections.
  DataManager& Launch() {
    // Must come before the new manager is created, or its start-up would meet the collections of
    // the previous launch.
    Forget();
    auto& manager = engine::CreateGameObject("DataManager").AddComponent<DataManager>();
    // One frame lets the manager's start-up run; the static collections are ready to read after
    // it.
    StepFrames(1);
    return manager;
  }
  void Forget() { data_testing::ForgetDataManager(); }
};

TEST_F(ShippedCollectionsTest, CarsAndWheelsAreTheCataloguesAndStagesItsSeasons) {
  Launch();
  const nlohmann::json catalogue = *engine::Resources::LoadJson("catalogue");
  const auto& cars = catalogue["carDatas"]["itemDatas"];
  const auto& wheels = catalogue["wheelDatas"]["itemDatas"];
  const auto& seasons = catalogue["rampDatas"]["rampDatas"];
  // The sizes are asserted, not just expected, because the loops below index both sides with the
  // same counter.
  ASSERT_EQ(DataManager::VehicleDatas->list.size(), cars.size());
  ASSERT_EQ(DataManager::WheelDatas->list.size(), wheels.size());
  ASSERT_EQ(DataManager::StageDatas->list.size(), seasons.size());
  EXPECT_FALSE(DataManager::PaintDatas->list.empty());
  for (std::size_t i = 0; i < cars.size(); ++i) {
    const VehicleBase& car = DataManager::VehicleDatas->list[i];
    EXPECT_EQ(car.name, cars[i]["itemName"]);
    EXPECT_EQ(car.id, cars[i]["itemAvatar"]);
    // Each car's attachments name elements that exist.
    EXPECT_TRUE(DataManager::WheelDatas->list.front().name == car._specialList.at(0).templateName);
    // By position, a car's first special entry names its wheel and the second its paint.
    EXPECT_NE(DataManager::PaintDatas->GetByname(car._specialList.at(1).templateName)->name, "");
  }
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    EXPECT_EQ(DataManager::WheelDatas->list[i].name, wheels[i]["itemName"]);
    EXPECT_EQ(DataManager::WheelDatas->list[i].id, wheels[i]["itemAvatar"]);
  }
  for (std::size_t s = 0; s < seasons.size(); ++s) {
    const auto& levels = seasons[s]["levelDatas"];
    const Stage& stage = DataManager::StageDatas->list[s];
    ASSERT_EQ(stage.levels.size(), levels.size());
    for (std::size_t l = 0; l < levels.size(); ++l) EXPECT_EQ(stage.levels[l].id, levels[l]["name"]);
  }
  // An unusable file is logged and leaves an empty collection without stopping the launch, so the
  // log is checked as well.
  EXPECT_FALSE(log().ContainsFragment("unusable"));
}

TEST_F(ShippedCollectionsTest, AFullGameDataRoundTripsThroughTheSaveFile) {
  Launch();
  VehicleDatas& vehicles = *DataManager::VehicleDatas;
  // Owning a car also makes its fitted wheel owned, which is why the wheel collection is passed
  // in. The single saved wheel checked below comes from this call.
  vehicles.SetOwner(vehicles.list[2], *DataManager::WheelDatas, *DataManager::PaintDatas);
  // Raises the nitro upgrade by one level; in the save it is entry 3 of the car's upgrade list.
  vehicles.list[2].UpdateById(VehicleBase::kNitro);
  StageDatas& stages = *DataManager::StageDatas;
  stages.currentLevel(&stages.list[1].levels[3]);
  DataManager::Save();

  // Reads the file directly instead of launching again, so the checks see what was written and not
  // what a start-up made of it.
  std::optional<GameData> read = FileData::Load<GameData>(DataManager::SAVEFILE);
  ASSERT_TRUE(read);
  // Every stage is saved, owned or not, whereas the vehicle list below holds just the one owned
  // car.
  EXPECT_EQ(read->stageDatas.size(), stages.list.size());
  ASSERT_EQ(read->vehicleDatas.size(), 1u);
  EXPECT_EQ(read->vehicleDatas[0].id, "car_2");
  EXPECT_EQ(read->vehicleDatas[0]._upgradeList.at(3)._currentLevel, 1);
  ASSERT_EQ(read->wheelDatas.size(), 1u) << "the wheel the car is fitted with";
  EXPECT_EQ(read->wheelDatas[0].id, "wheel_0");
  EXPECT_EQ(read->paintDatas.size(), DataManager::PaintDatas->list.size()) << "every paint is free";
  ASSERT_TRUE(read->gameConfig && read->userData);
  // Comparing the complete data catches a field lost on the way that none of the checks above
  // names.
  EXPECT_EQ(ToJson(*read), ToJson(*DataManager::GameData));
}

TEST_F(ShippedCollectionsTest, ResetDataGivesBackTheShippedCollections) {
  DataManager& manager = Launch();
  // Runs before the collections are copied into the manager further down, so those copies carry
  // unlocked elements that the reset has to lock again.
  manager.UnlockAll();
  engine::Prefs::SetInt("RateCount", 2);
  VehicleDatas& vehicles = *DataManager::VehicleDatas;
  vehicles.SetOwner(vehicles.list[4], *DataManager::WheelDatas, *DataManager::PaintDatas);
  ++vehicles.list[4].count;
  // Without this the later check that the file is gone would prove nothing.
  ASSERT_TRUE(FileData::Exists(DataManager::SAVEFILE));
  // Played collections in place of the editor's, as though play had changed the assets themselves. Stages
  // are played only as far as their reset reaches (ranks and level choices stay).
  auto stages = std::make_shared<StageDatas>(*manager.stageDatas);
  for (Stage& stage : stages->list) {
    stage.isUnlocked = stage.isOwner = stage.isSelected = true;
    stage.count = 4;
    for (StageLevel& level : stage.levels) {
      level.isUnlocked = level.isOwner = true;
      level.count = 2;
    }
  }
  // The manager's own members stand for the assigned assets, separate from the static collections
  // in play. Putting played data there makes ResetData clean real changes instead of finding
  // untouched assets.
  manager.stageDatas = stages;
  manager.vehicleDatas = std::make_shared<const VehicleDatas>(vehicles);
  manager.wheelDatas = std::make_shared<const WheelDatas>(*DataManager::WheelDatas);
  manager.painDatas = std::make_shared<const PaintDatas>(*DataManager::PaintDatas);

  manager.ResetData();
  EXPECT_FALSE(FileData::Exists(DataManager::SAVEFILE));
  EXPECT_EQ(engine::Prefs::GetInt("RateCount", 0), 0);
  // Whole-content comparison: a single flag or counter that the reset leaves behind makes it fail.
  EXPECT_TRUE(ToJson(*manager.stageDatas) == Shipped<StageDatas>("StageDatas"));
  EXPECT_TRUE(ToJson(*manager.vehicleDatas) == Shipped<VehicleDatas>("VehicleDatas"));
  EXPECT_TRUE(ToJson(*manager.wheelDatas) == Shipped<WheelDatas>("WheelDatas"));
  EXPECT_TRUE(ToJson(*manager.painDatas) == Shipped<PaintDatas>("PaintDatas"));
  EXPECT_TRUE(log().Contains("ResetData DONE!"));

  // A new launch shows that nothing of the old progress is left to be picked up, neither in a file
  // nor in the static state.
  Launch();
  EXPECT_TRUE(DataManager::UserData->isFirstTime());
  EXPECT_TRUE(ToJson(*DataManager::VehicleDatas) == Shipped<VehicleDatas>("VehicleDatas"));
}

// The content is written as the vehicle file, and the reason is the log fragment that must name
// what is wrong with it.
struct BrokenFile {
  const char* content;
  const char* reason;
};

class BrokenShippedFileTest : public ShippedCollectionsTest,
                              public testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenShippedFileTest, LeavesItsCollectionEmptyAndTheRestLoads) {
  AppSettings::Get();  // read from the real assets before they are swapped
  // Kept to put the root back later; the setting is global and would otherwise reach the following
  // tests.
  const std::filesystem::path real = engine::Resources::AssetsRoot();
  testing_support::TempDir assets;
  std::filesystem::create_directories(assets.path() / "data");
  // The other three collections are copied intact, so whatever turns out empty is due to the
  // vehicle file.
  for (const char* name : {"StageDatas", "WheelDatas", "PaintDatas"}) {
    const std::string file = std::string("data/") + name + ".json";
    std::filesystem::copy_file(real / file, assets.path() / file);
  }
  // The temporary stream closes at the end of this statement, so the content is on disk before the
  // launch reads it.
  std::ofstream(assets.path() / "data/VehicleDatas.json") << GetParam().content;
  engine::Resources::SetAssetsRoot(assets.path());

  Launch();
  // Put back before the first assertion: a failed ASSERT leaves the function at once, and the root
  // would go on pointing at a temporary folder that no longer exists.
  engine::Resources::SetAssetsRoot(real);
  ASSERT_TRUE(DataManager::IsLoaded);
  EXPECT_TRUE(log().ContainsFragment(GetParam().reason)) << "the cause, naming the file";
  EXPECT_TRUE(
      log().Contains("[DataManager] assets/data/VehicleDatas.json unusable: VehicleDatas starts empty"));
  ASSERT_TRUE(DataManager::VehicleDatas);
  EXPECT_TRUE(DataManager::VehicleDatas->list.empty());
  EXPECT_FALSE(DataManager::StageDatas->list.empty());
  EXPECT_FALSE(DataManager::WheelDatas->list.empty());
  // An empty collection must not stop the player's progress from being written.
  DataManager::Save();
  EXPECT_TRUE(FileData::Exists(DataManager::SAVEFILE));
}

// The two cases fail at different stages. The first is cut off and does not parse; the second is
// valid JSON, but its $type names another collection, so it is refused when matched to the
// expected type.
INSTANTIATE_TEST_SUITE_P(Files, BrokenShippedFileTest,
                         testing::Values(BrokenFile{"{\"$type\": \"VehicleDatas\", \"list\": [",
                                                    "malformed JSON in 'data/VehicleDatas.json'"},
                                         BrokenFile{"{\"$type\": \"WheelDatas\", \"list\": []}",
                                                    "settings 'data/VehicleDatas' do not fit"}));

}  // namespace
}  // namespace Base
