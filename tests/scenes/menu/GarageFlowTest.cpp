// The garage as a player presses through it by hit test from the home screen: buying a car with coins,
// unlocking one by rewarded videos, a purchase without enough coins, a wheel bought for one car, a paint
// bought and kept across a reload of the saved progress, a stat upgrade bought up to its maximum and kept
// across a reload of the save file and a start whose remote configuration saves during the splash, and the
// daily reward once per day.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "core/Constant.h"
#include "data/catalogue/GameDataManager.h"
#include "data/profile/DataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/ColorUtility.h"
#include "engine/ui/Text.h"
#include "frontend/UIRewardUnlockModeController.h"
#include "frontend/garage/CarUpgrades.h"
#include "frontend/garage/GaraBuyItemController.h"
#include "frontend/garage/GaraController.h"
#include "frontend/garage/ItemAvatar.h"
#include "frontend/garage/ItemBtnController.h"
#include "frontend/garage/MainMenuInstance.h"
#include "frontend/garage/UICustomizeController.h"
#include "frontend/garage/UIRewardUnlockCarController.h"
#include "gameplay/rig/CarColorController.h"
#include "gameplay/rig/CarHandling.h"
#include "tests/scenes/menu/MenuFixture.h"

namespace scenes::menu {
namespace {

using namespace Base::Brimwood;
using engine::GameObject;
using engine::ui::Text;
using engine::ui::UiBind;

// Catalogue cars and wheels the cases use (docs/economy.md).
constexpr int kStreetComet = 2;  // 6000 coins
constexpr int kRedKestrel = 3;   // 3 videos
constexpr int kOffroad = 1;      // wheel, 1500 coins

// Works the garage through its buttons and then checks both sides of each result: what the panels
// show, and what the progress, upgrade and save data hold. Panels are found by name next to the
// main menu, so the game has to be started before they are used. A press may start an animation or
// a load, which is why most panel changes are followed by SettleUntil before the next press.
// Several tests reload the stored data to show that a purchase was written and not just displayed.
class GarageFlowTest : public MenuFixture {
 protected:
  static UserDataManager& Progress() { return *UserDataManager::Instance(); }
  // UpdateUserCoin takes a change, not a balance, so the difference is passed: from 200 to 1500 it
  // adds 1300.
  static void SetCoins(int coins) { Progress().UpdateUserCoin(coins - Progress().GetUserCoin()); }
  // Gives null when there is no such panel or it has no UIAnim. Most callers dereference the
  // result directly, so they rely on the name being right and the menu being up.
  static Base::UIAnim* Panel(std::string_view name) {
    engine::Transform* panel = Registry().MainMenuUI->transform().parent()->Find(name);
    return panel ? panel->gameObject().GetComponent<Base::UIAnim>() : nullptr;
  }

  /// An earlier run: one level of handling bought on the first car and saved.
  void SaveOneHandlingLevel() {
    engine::CreateGameObject("DataManager").AddComponent<Base::DataManager>();
    // The load has to finish first, since loading puts saved levels on the cars and could replace
    // the one set below.
    ASSERT_TRUE(SettleUntil([] { return Base::DataManager::IsLoaded; }));
    CarUpgrades::Find(0, "handling")->currentLevel(1);
    CarUpgrades::Vehicle(0)->isUnlocked = true;
    Base::DataManager::Save();
    // Drops the manager so that the start which follows has to take the level from the save file.
    Base::data_testing::ForgetDataManager();
  }

  /// Home → Garage, on the car list.
  GaraBuyItemController& OpenGarage() {
    StartGame();
    // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value. If
    // the panel is missing, the dereference at the end fails anyway.
    EXPECT_TRUE(Press(Registry().MainMenuUI.get(), "Buttons/BtnGarage"));
    EXPECT_TRUE(SettleUntil([] { return Shown(Panel("Garage")); }));
    return *Panel("Garage")->GetComponent<GaraBuyItemController>();
  }

  /// Presses the list entry of item `id`.
  bool Browse(GaraBuyItemController& list, int id) {
    // Empty entries and entries without item data are skipped. The empty path presses the entry
    // itself, and an id that is not in the list gives false.
    for (const auto& entry : list.buttons)
      if (entry && entry->itemData && entry->itemData->id == id) return Press(entry.get(), "");
    return false;
  }

  /// The action button shown now, by its name.
  static std::string ShownAction(const GameObject& actions) {
    // Names are joined with commas, so comparing with a single name also proves that the other
    // buttons are hidden; two visible ones would read "BtnBuyCoin,BtnSelect".
    std::string shown;
    for (int i = 0; i < actions.transform().childCount(); ++i) {
      const GameObject& button = actions.transform().GetChild(i).gameObject();
      if (button.activeSelf()) shown += (shown.empty() ? "" : ",") + button.name();
    }
    return shown;
  }
  static const GameObject& GarageActions() {
    return UiBind::Find<GameObject>(Panel("Garage")->gameObject(), "Actions");
  }
  // The path is relative to the Garage panel; texts on other panels need their own lookup.
  static std::string Label(std::string_view path) {
    return UiBind::Find<Text>(Panel("Garage")->gameObject(), path).text();
  }
};

TEST_F(GarageFlowTest, EveryItemHasARenderedAvatarAndTheCarTilesShowTheirs) {
  GaraBuyItemController& list = OpenGarage();
  const GameDataManager& catalogue = *GameDataManager::Instance();
  // The fatal check leaves only this lambda, so one item without a sprite does not keep the
  // remaining items from being checked.
  auto rendered = [](const BaseItemData& item) {
    const std::string sprite = ItemAvatarSprite(item);
    ASSERT_TRUE(sprite.starts_with("art/")) << item.itemName;
    // A sprite name has neither root nor extension: "art/cars/car_2" is looked up as
    // ui/art/cars/car_2.png under the assets root.
    EXPECT_TRUE(std::filesystem::is_regular_file(engine::Resources::AssetsRoot() / "ui" / (sprite + ".png")))
        << item.itemName << ": " << sprite;
  };
  for (const BaseItemData& car : catalogue.GetCarData().itemDatas) rendered(car);
  for (const BaseItemData& character : catalogue.GetCharData().itemDatas) rendered(character);
  for (const BaseItemData& wheel : catalogue.GetWheelData().itemDatas) rendered(wheel);

  // Fatal, so the loop below cannot pass on an empty or partly built list.
  ASSERT_EQ(list.buttons.size(), catalogue.GetCarData().itemDatas.size());
  for (const auto& tile : list.buttons)
    EXPECT_EQ(tile->itemAva->sprite, "art/cars/car_" + std::to_string(tile->itemData->id));
}

TEST_F(GarageFlowTest, ACoinCarIsBoughtForItsPriceAndOneCoinShortChangesNothing) {
  GaraBuyItemController& list = OpenGarage();
  // One below the price of 6000, so this also catches a comparison that is off by one.
  SetCoins(5999);
  ASSERT_TRUE(Browse(list, kStreetComet));
  // Browsing alone already makes the car the current one in the menu, before it is bought. The
  // buttons for customizing and upgrading therefore have to stay hidden until it is owned.
  EXPECT_EQ(MainMenuInstance::instance->currentCar->id, kStreetComet);
  EXPECT_EQ(ShownAction(GarageActions()), "BtnBuyCoin");
  EXPECT_EQ(Label("Actions/BtnBuyCoin/Amount"), "6000");
  EXPECT_FALSE(UiBind::Find<GameObject>(Panel("Garage")->gameObject(), "BtnCustomize").activeSelf());
  EXPECT_FALSE(UiBind::Find<GameObject>(Panel("Garage")->gameObject(), "BtnUpgrade").activeSelf());

  ASSERT_TRUE(Press(Panel("Garage"), "Actions/BtnBuyCoin"));
  EXPECT_EQ(Progress().GetUserCoin(), 5999);
  // Null means the store has no record of the car at all, so the refused purchase left nothing
  // half written.
  EXPECT_EQ(Progress().GetUserItemData(ItemType::Car, kStreetComet), nullptr);
  EXPECT_EQ(ShownAction(GarageActions()), "BtnBuyCoin");

  SetCoins(6000);
  ASSERT_TRUE(Press(Panel("Garage"), "Actions/BtnBuyCoin"));
  // The balance was exactly the price, so 0 shows both that an equal amount is enough and that it
  // was charged once.
  EXPECT_EQ(Progress().GetUserCoin(), 0);
  // Buying does not select: the car is owned now, but it becomes the player's car only with the
  // next press.
  EXPECT_EQ(ShownAction(GarageActions()), "BtnSelect");
  EXPECT_TRUE(UiBind::Find<GameObject>(Panel("Garage")->gameObject(), "BtnCustomize").activeSelf());
  EXPECT_TRUE(UiBind::Find<GameObject>(Panel("Garage")->gameObject(), "BtnUpgrade").activeSelf());
  ASSERT_TRUE(Press(Panel("Garage"), "Actions/BtnSelect"));
  EXPECT_EQ(ShownAction(GarageActions()), "BtnSelected");

  // What the store wrote is what a new start reads.
  Progress().LoadData();
  EXPECT_EQ(Progress().GetUserCoin(), 0);
  const BaseItemData& car = *list.currentItem;
  EXPECT_TRUE(Progress().IsItemUnlocked(car));
  EXPECT_EQ(Progress().GetCurrentCar(), kStreetComet);
}

TEST_F(GarageFlowTest, AVideoCarCountsVideosWatchedAndUnlocksAfterTheLast) {
  GaraBuyItemController& list = OpenGarage();
  ASSERT_TRUE(Browse(list, kRedKestrel));
  EXPECT_EQ(ShownAction(GarageActions()), "BtnBuyAds");
  // Each round checks the counter before its press, so the three rounds cover videos 1 to 3 and
  // the car is seen still locked at 2/3.
  for (const char* counter : {"0/3", "1/3", "2/3"}) {
    SCOPED_TRACE(counter);
    EXPECT_EQ(Label("Actions/BtnBuyAds/Amount"), counter);
    EXPECT_FALSE(Progress().IsItemUnlocked(*list.currentItem));
    // A player presses once the video has loaded; a press before that finds none and changes nothing.
    ASSERT_TRUE(SettleUntil([] { return Base::Ads::AdsManager::RewardIsReady(); }));
    ASSERT_TRUE(Press(Panel("Garage"), "Actions/BtnBuyAds"));
    // After the last video the button gives way to another one and its label may stay at "2/3", so
    // a change of the shown action ends the wait as well.
    ASSERT_TRUE(SettleUntil([&] {
      return Label("Actions/BtnBuyAds/Amount") != counter || ShownAction(GarageActions()) != "BtnBuyAds";
    }));
  }
  EXPECT_TRUE(Progress().IsItemUnlocked(*list.currentItem));
  EXPECT_EQ(ShownAction(GarageActions()), "BtnSelect");
}

TEST_F(GarageFlowTest, AWheelBoughtForOneCarStaysLockedOnAnother) {
  OpenGarage();
  // Exactly the wheel's price, so a balance of 0 later shows that it was charged once and in full.
  SetCoins(1500);
  ASSERT_TRUE(Press(Panel("Garage"), "BtnCustomize"));
  ASSERT_TRUE(SettleUntil([] { return Shown(Panel("Customize")); }));
  ASSERT_TRUE(Press(Panel("Customize"), "Bottom/Bar/BtnWheel"));
  auto& wheels = *Panel("Customize")->GetComponent<UICustomizeController>()->buyController;
  // Both conditions are needed: the wheel page has to be active to take a press, and its entries
  // have to be built, or Browse finds nothing.
  ASSERT_TRUE(
      SettleUntil([&] { return wheels.gameObject().activeInHierarchy() && !wheels.buttons.empty(); }));
  ASSERT_TRUE(Browse(wheels, kOffroad));
  ASSERT_TRUE(Press(Panel("Customize"), "Wheel/Actions/BtnBuyCoin"));
  EXPECT_EQ(Progress().GetUserCoin(), 0);
  const BaseItemData& standing = *MainMenuInstance::instance->currentCar;
  EXPECT_TRUE(Progress().IsWheelUnlocked(standing, kOffroad));
  const BaseItemData& other = *GameDataManager::Instance()->GetItemData(ItemType::Car, kStreetComet);
  // The second car is unlocked first, so that the car being locked cannot be the reason its wheel
  // is. Wheel ownership is stored for each car separately.
  Progress().SetUserItemUnlock(other);
  EXPECT_FALSE(Progress().IsWheelUnlocked(other, kOffroad));
}

TEST_F(GarageFlowTest, APaintIsChargedOnceOnYesAndKeptWhileTooFewCoinsOnlyFlashTheMessage) {
  OpenGarage();
  ASSERT_TRUE(Press(Panel("Garage"), "BtnCustomize"));
  ASSERT_TRUE(SettleUntil([] { return Shown(Panel("Customize")); }));
  Base::UIAnim& customize = *Panel("Customize");
  auto& panel = *customize.GetComponent<UICustomizeController>();
  const BaseItemData& car = *MainMenuInstance::instance->currentCar;
  // Goes from the picker to Yes and stops there, without waiting for the outcome. With enough
  // coins the confirm panel closes by itself; with too few it stays open and the caller has to
  // close it.
  auto paint = [&](engine::Color color) {
    EXPECT_TRUE(Press(&customize, "Bottom/Bar/BtnPaint"));
    EXPECT_TRUE(SettleUntil([&] { return Shown(panel.uiPaint.get()); }));
    // The colour is set on the picker directly; the buttons around it are still pressed by hit
    // test.
    panel.fcp->SetColor(color);
    EXPECT_TRUE(Press(&customize, "Paint/Panel/BtnApply"));
    EXPECT_TRUE(SettleUntil([&] { return Shown(panel.uiConfirm.get()); }));
    EXPECT_TRUE(Press(&customize, "Confirm/Panel/BtnYes"));
  };
  // Taken once and used to the end, since every step of this test paints the same car.
  CarColorController* shownColor =
      MainMenuInstance::instance->CurrentCarGO()->GetComponent<CarColorController>();
  ASSERT_NE(shownColor, nullptr);
  // The paint the car shows is its saved one from the moment the picker opens.
  const std::string saved = "#" + engine::ui::ColorUtility::ToHtmlStringRGB(shownColor->GetCarColor());

  // One coin short of the price of 500, which the second attempt shows by going from 1000 to 500.
  SetCoins(499);
  paint({1, 0, 0, 1});
  EXPECT_TRUE(panel.txtNotEnoughtCoin->gameObject().activeSelf());
  EXPECT_EQ(Progress().GetUserCoin(), 499);
  EXPECT_EQ(Progress().GetCarColor(car), saved);
  EXPECT_EQ(shownColor->GetCarColor(), (engine::Color{1, 0, 0, 1}));  // the preview stays until Back
  ASSERT_TRUE(Press(&customize, "Confirm/Panel/BtnNo"));
  ASSERT_TRUE(SettleUntil([&] { return !panel.uiConfirm->gameObject().activeSelf(); }));
  // Leaving the paint page drops the unpaid preview and brings back the player's saved colour,
  // which the two checks below confirm.
  ASSERT_TRUE(Press(&customize, "BtnBack"));
  ASSERT_TRUE(SettleUntil([&] { return Shown(panel.uiBot.get()); }));
  EXPECT_EQ(shownColor->GetCarColor(), shownColor->GetUserColor());
  EXPECT_NE(shownColor->GetCarColor(), (engine::Color{1, 0, 0, 1}));

  SetCoins(1000);
  paint({0, 0, 1, 1});
  EXPECT_EQ(Progress().GetUserCoin(), 500);
  ASSERT_TRUE(SettleUntil([&] { return !panel.uiConfirm->gameObject().activeSelf(); }));
  ASSERT_TRUE(Press(&customize, "BtnBack"));
  ASSERT_TRUE(SettleUntil([&] { return Shown(panel.uiBot.get()); }));
  // Checked again after Back, so that leaving the page is known not to charge a second time.
  EXPECT_EQ(Progress().GetUserCoin(), 500);
  // The bought colour is the saved one now, and the store holds it across a reload.
  Progress().LoadData();
  EXPECT_EQ(Progress().GetCarColor(car), "#0000FF");
  EXPECT_EQ(shownColor->GetCarColor(), (engine::Color{0, 0, 1, 1}));
}

TEST_F(GarageFlowTest, ATopSpeedUpgradeIsChargedOncePerLevelKeptAcrossAReloadAndMakesTheNextCarFaster) {
  OpenGarage();
  const int car = MainMenuInstance::instance->currentCar->id;
  // The upgrade button is hidden for a car that is not owned, so the press below depends on this.
  ASSERT_TRUE(Progress().IsItemUnlocked(*MainMenuInstance::instance->currentCar));
  ASSERT_TRUE(Press(Panel("Garage"), "BtnUpgrade"));
  Base::UIAnim* upgrade = Panel("Upgrade");
  ASSERT_TRUE(SettleUntil([&] { return Shown(upgrade); }));
  auto text = [&](std::string_view path) { return UiBind::Find<Text>(upgrade->gameObject(), path).text(); };
  // The default tuning is the common base for both speeds, so the difference at the end comes from
  // the upgrades alone.
  const engine::CarTuning factory;
  // Has to be read before anything is bought, because ForCar applies the car's current levels.
  const float factorySpeed = CarHandling::ForCar(factory, car).maxspeed;
  // The shipped first car: top speed 300 coins at level 0, 5 more a level, 2 levels (docs/economy.md).
  EXPECT_EQ(text("Panel/Rows/TopSpeed/Level"), "0/2");
  EXPECT_EQ(text("Panel/Rows/TopSpeed/BtnBuy/Amount"), "300");

  SetCoins(299);
  ASSERT_TRUE(Press(upgrade, "Panel/Rows/TopSpeed/BtnBuy"));
  EXPECT_EQ(Progress().GetUserCoin(), 299);
  EXPECT_EQ(CarUpgrades::Find(car, "top_speed")->currentLevel(), 0);

  // The price of both levels and 7 over: 612 - 300 leaves 312, and 312 - 305 leaves 7. The
  // remainder shows that each press charged its own level's price and nothing more.
  SetCoins(300 + 305 + 7);
  ASSERT_TRUE(Press(upgrade, "Panel/Rows/TopSpeed/BtnBuy"));
  EXPECT_EQ(Progress().GetUserCoin(), 305 + 7);
  EXPECT_EQ(text("Panel/Rows/TopSpeed/Level"), "1/2");
  EXPECT_EQ(text("Panel/Rows/TopSpeed/BtnBuy/Amount"), "305");
  // A level belongs to one stat; buying top speed must leave the other rows as they were.
  EXPECT_EQ(text("Panel/Rows/Acceleration/Level"), "0/2");
  ASSERT_TRUE(Press(upgrade, "Panel/Rows/TopSpeed/BtnBuy"));
  EXPECT_EQ(Progress().GetUserCoin(), 7);
  EXPECT_EQ(text("Panel/Rows/TopSpeed/Level"), "2/2");
  EXPECT_FALSE(UiBind::Find<GameObject>(upgrade->gameObject(), "Panel/Rows/TopSpeed/BtnBuy").activeSelf());
  EXPECT_TRUE(UiBind::Find<GameObject>(upgrade->gameObject(), "Panel/Rows/TopSpeed/Max").activeSelf());
  // Called directly because the button is hidden at the maximum and can no longer be pressed.
  EXPECT_FALSE(CarUpgrades::Buy(car, "top_speed"));  // at the maximum: a third level is not sold
  SetCoins(0);                                       // the coins are not what keeps the level

  // A new start: a fresh data manager reads the save file and puts the levels back on the cars.
  Base::data_testing::ForgetDataManager();
  engine::CreateGameObject("DataManager").AddComponent<Base::DataManager>();
  ASSERT_TRUE(SettleUntil([] { return Base::DataManager::IsLoaded; }));
  EXPECT_EQ(CarUpgrades::Find(car, "top_speed")->currentLevel(), 2);
  // The stat that was never bought has to come back as 0, so a reload that gave every stat the
  // same level would fail here.
  EXPECT_EQ(CarUpgrades::Find(car, "acceleration")->currentLevel(), 0);
  // Two levels must bring more than a tenth in top speed, so a gain lost in rounding would not
  // pass.
  EXPECT_GT(CarHandling::ForCar(factory, car).maxspeed, factorySpeed * 1.1f);
}

TEST_F(GarageFlowTest, AStartPutsTheSavedUpgradesBackOnTheCars) {
  SaveOneHandlingLevel();
  StartGame();
  // Checked for null first, as the next line dereferences the result of the same lookup.
  ASSERT_NE(CarUpgrades::Find(0, "handling"), nullptr);
  EXPECT_EQ(CarUpgrades::Find(0, "handling")->currentLevel(), 1);
}

TEST_F(GarageFlowTest, ARemoteConfigAppliedDuringTheStartKeepsTheSavedUpgrades) {
  SaveOneHandlingLevel();
  // A fetched configuration is saved at once, while the splash still runs.
  RemoteAdTimeOut(1);
  StartGame();
  ASSERT_NE(CarUpgrades::Find(0, "handling"), nullptr);
  EXPECT_EQ(CarUpgrades::Find(0, "handling")->currentLevel(), 1);
  // The save file still holds the level for the next start.
  Base::data_testing::ForgetDataManager();
  engine::CreateGameObject("DataManager").AddComponent<Base::DataManager>();
  // The levels may be read only after loading is done; before that they could still be those from
  // before the load.
  ASSERT_TRUE(SettleUntil([] { return Base::DataManager::IsLoaded; }));
  EXPECT_EQ(CarUpgrades::Find(0, "handling")->currentLevel(), 1);
}

TEST_F(GarageFlowTest, TheDailyRewardPaysOncePerLocalDay) {
  StartGame();
  SetCoins(0);
  // Only opens the panel and claims nothing, so it can be used on days with and without a reward
  // waiting.
  auto open = [this] {
    EXPECT_TRUE(Press(Registry().MainMenuUI.get(), "Buttons/BtnDailyReward"));
    EXPECT_TRUE(SettleUntil([] { return Shown(Panel("DailyReward")); }));
  };
  auto close = [this] {
    EXPECT_TRUE(Press(Panel("DailyReward"), "Panel/BtnClose"));
    // Waits until the panel is really gone, because a closing panel could still take the next
    // press meant for the main menu.
    EXPECT_TRUE(SettleUntil([] { return !Panel("DailyReward")->gameObject().activeSelf(); }));
  };
  open();
  ASSERT_TRUE(Press(Panel("DailyReward"), "Panel/BtnClaim"));
  EXPECT_EQ(Progress().GetUserCoin(), 2000);
  // Press gives false when the button cannot be hit, so here a failed press is the expected
  // result.
  EXPECT_FALSE(Press(Panel("DailyReward"), "Panel/BtnClaim"));  // gone: the note says come back tomorrow
  EXPECT_TRUE(UiBind::Find<GameObject>(Panel("DailyReward")->gameObject(), "Panel/Claimed").activeSelf());
  close();
  clock().Advance(std::chrono::hours(11));  // 23:00 the same day
  open();
  EXPECT_FALSE(UiBind::Find<GameObject>(Panel("DailyReward")->gameObject(), "Panel/BtnClaim").activeSelf());
  close();
  // Only 13 hours after the claim: the reward comes back because the local date has changed, not
  // because a full day has passed.
  clock().Advance(std::chrono::hours(2));  // 01:00 the next day
  open();
  ASSERT_TRUE(Press(Panel("DailyReward"), "Panel/BtnClaim"));
  // The second claim pays another 2000 on top of the first, so the sum also shows that the visit
  // at 23:00 paid nothing.
  EXPECT_EQ(Progress().GetUserCoin(), 4000);
}

TEST_F(GarageFlowTest, TheSecondCompletionAnnouncesTheSecondRewardCar) {
  StartGame();
  // The count has to be stored before the popup is asked for, since it decides which car is
  // announced.
  engine::Prefs::SetInt(std::string(Constant::COMPLETE_COUNT), 2);
  bool done = false;
  // The callback writes to a local by reference, so the test has to live until it has run; the
  // wait at the end makes sure of that.
  Registry().ShowCompletePopup([&] { done = true; });
  UIRewardUnlockCarController& popup = *Registry().uiRewardUnlockCar;
  ASSERT_TRUE(SettleUntil([&] { return Shown(popup._uiAnim.get()); }));
  EXPECT_EQ(popup.carName->text(), "Boulder");  // the Level car with reward 2
  // Showing the popup must not run the callback; whatever is waiting behind it goes on only after
  // OK.
  EXPECT_FALSE(done);
  ASSERT_TRUE(Press(&popup, "Panel/BtnOk"));
  EXPECT_TRUE(SettleUntil([&] { return done; }));
}

TEST_F(GarageFlowTest, TheModeUnlockPopupWaitsForItsOk) {
  StartGame();
  bool done = false;
  Registry().ShowRewardUnlockModePopup([&] { done = true; });
  // Checked after the call and before the reference is taken, so a popup that was never set up
  // fails here instead of crashing below.
  ASSERT_NE(Registry().uiRewardUnlockMode.get(), nullptr);
  UIRewardUnlockModeController& popup = *Registry().uiRewardUnlockMode;
  ASSERT_TRUE(SettleUntil([&] { return Shown(popup._uiAnim.get()); }));
  EXPECT_FALSE(done);
  ASSERT_TRUE(Press(&popup, "Panel/BtnOk"));
  // The callback need not run within the press itself, so it is waited for rather than checked at
  // once.
  EXPECT_TRUE(SettleUntil([&] { return done; }));
}

}  // namespace
}  // namespace scenes::menu
