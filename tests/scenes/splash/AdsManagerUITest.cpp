// The ads debug panel as the start-up builds it: shown only in debug mode, each control bound to its switch
// of the ads manager, and the toggles showing the switches' values whenever the panel opens.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/AdsManagerUI.h"
#include "data/profile/DataManager.h"
#include "debug/DebugMode.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBind.h"
#include "scenes/splash/SplashScene.h"
#include "tests/data/ForgetDataManager.h"
#include "tests/support/ServicesFixture.h"

namespace scenes::splash {
namespace {

class AdsManagerUITest : public testing_support::ServicesFixture {
 protected:
  AdsManagerUITest() {
    Base::Ads::AdsManager::ResetForNewRun();
    Base::data_testing::ForgetDataManager();
    engine::CreateGameObject("EventSystem").AddComponent<engine::ui::EventSystem>();
    engine::CreateGameObject("DataManager").AddComponent<Base::DataManager>();
    // The switches act through the ads manager.
    engine::GameObject& ads = engine::CreateGameObject("AdsManager");
    ads.AddComponent<Base::Ads::IronHelper>();
    ads.AddComponent<Base::Ads::MaxHelper>();
    ads.AddComponent<Base::Ads::AdmobHelper>();
    ads.AddComponent<Base::Ads::AdsManager>();
    root_ = &BuildAdsDebugPanel();
    Settle(1);
  }
  ~AdsManagerUITest() override {
    Base::DebugMode::IsOn(false);
    Base::data_testing::ForgetDataManager();
  }
  engine::GameObject& Panel() { return engine::ui::UiBind::Find<engine::GameObject>(*root_, "Panel"); }
  engine::ui::Toggle& Toggle(std::string_view name) {
    return engine::ui::UiBind::Find<engine::ui::Toggle>(Panel(), name);
  }

  engine::GameObject* root_ = nullptr;
};

TEST_F(AdsManagerUITest, PanelShowsOnlyInDebugMode) {
  EXPECT_FALSE(Panel().activeSelf());
  Base::DebugMode::IsOn(true);
  EXPECT_TRUE(Panel().activeSelf());
  Base::DebugMode::IsOn(false);
  EXPECT_FALSE(Panel().activeSelf());
}

TEST_F(AdsManagerUITest, RemoveAdsToggleMarksTheProfileAndShowsItsValueWhenReopened) {
  Base::DebugMode::IsOn(true);
  Settle(1);
  ASSERT_FALSE(Base::DataManager::UserData->isRemovedAds());
  ASSERT_TRUE(engine::ui::Click(Toggle("IsRemoveAds")));
  EXPECT_TRUE(Base::DataManager::UserData->isRemovedAds());
  // Changed elsewhere while the panel was closed: reopening shows the profile's value.
  Panel().SetActive(false);
  Base::DataManager::UserData->isRemovedAds(false);
  Panel().SetActive(true);
  EXPECT_FALSE(Toggle("IsRemoveAds").isOn());
  Base::Ads::AdsManager::TestForceBackup = true;
  Panel().SetActive(false);
  Panel().SetActive(true);
  EXPECT_TRUE(Toggle("TestForceBackup").isOn());
}

}  // namespace
}  // namespace scenes::splash
