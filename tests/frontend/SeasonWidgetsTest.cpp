// The season widgets: the season card's texts and its selected look, the unlock guide's price and the
// mission popup's text.
#include <gtest/gtest.h>

#include <string>

#include "core/UIAnim.h"
#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/object/World.h"
#include "engine/ui/ColorUtility.h"
#include "engine/ui/RectTransform.h"
#include "frontend/PanelUnlockGuide.h"
#include "frontend/SeasonBtnController.h"
#include "frontend/UILevelMissionController.h"
#include "tests/support/EngineFixture.h"

namespace Base::Brimwood {
namespace {

using engine::ui::Image;
using engine::ui::Text;

// Each test builds its widget in code, with the text and image children it writes to, then
// compares what it shows with the catalogue's own data, so the expected prices, pictures and star
// totals follow the catalogue when it is edited.
class SeasonWidgetsTest : public testing_support::EngineFixture {
 protected:
  SeasonWidgetsTest() {
    UserDataManager::loadScene = [](std::string_view) {};
  }
  ~SeasonWidgetsTest() override { UserDataManager::loadScene = {}; }

  template <class T>
  T& Child(engine::GameObject& parent, const char* name) {
    return engine::ui::CreateUiObject(name, &parent.transform()).AddComponent<T>();
  }
  // Searches by seasonID, not by position in the list. An unknown id throws, which fails the test
  // with the id in the message.
  static const RampData& Season(int id) {
    for (const RampData& season : GameDataManager::Instance()->GetRampData().rampDatas)
      if (season.seasonID == id) return season;
    throw std::runtime_error("no season " + std::to_string(id));
  }
  static engine::Color Html(const char* text) {
    engine::Color color;
    engine::ui::ColorUtility::TryParseHtmlString(text, color);
    return color;
  }
};

TEST_F(SeasonWidgetsTest, TheSeasonCardShowsItsNumberStarsAndPictureAndGrowsWhileSelected) {
  UserRampSeasonData played;
  played.id = 0;
  played.totalStar = 7;
  // Replaces the whole saved list, so season 0 has 7 stars and season 1 has no entry.
  UserDataManager::Instance()->_userData.rampSeason = {played};
  SeasonBtnController* card = nullptr;
  {
    engine::World::Build build(world());
    engine::GameObject& root = engine::ui::CreateUiObject("SeasonBtn");
    card = &root.AddComponent<SeasonBtnController>();
    card->seasonTxt = Child<Text>(root, "Season");
    card->seasonStarTxt = Child<Text>(root, "Stars");
    card->seasonAvaImg = Child<Image>(root, "Avatar");
    card->seasonBorder = Child<Image>(root, "Border");
  }
  StepFrames(1);
  // The highest star total is five per level: a season of 10 levels would read "7/50" after 7
  // stars.
  const auto most = [](int id) { return std::to_string(5 * Season(id).levelDatas.size()); };
  card->Init(0, nullptr);
  EXPECT_EQ(card->seasonTxt->text(), "Season 01");
  EXPECT_EQ(card->seasonStarTxt->text(), "7/" + most(0));
  EXPECT_EQ(card->seasonAvaImg->sprite, "art/seasons/" + Season(0).seasonAva);
  // The same card is filled again, so the old season's number and stars must be overwritten, with
  // a missing entry counting as 0 stars.
  card->Init(1, nullptr);  // never played: no entry
  EXPECT_EQ(card->seasonTxt->text(), "Season 02");
  EXPECT_EQ(card->seasonStarTxt->text(), "0/" + most(1));

  card->OnRampSeasonButtonSelected();
  // The size is read after 0.3 s so that the growth to 1.2 has finished; unselecting gets the same
  // wait before the scale is back at 1.
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(card->transform().localScale().x, 1.2f);
  EXPECT_EQ(card->seasonBorder->color, Html(SeasonBtnController::kSelectedBorder));
  card->OnRampSeasonButtonUnSelect();
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(card->transform().localScale().x, 1);
  EXPECT_EQ(card->seasonBorder->color, Html("#FFFFFF"));
}

TEST_F(SeasonWidgetsTest, TheUnlockGuideShowsTheCataloguePriceOfTheSeason) {
  PanelUnlockGuide* guide = nullptr;
  {
    engine::World::Build build(world());
    engine::GameObject& root = engine::ui::CreateUiObject("UnlockGuide");
    guide = &root.AddComponent<PanelUnlockGuide>();
    guide->seasonAva = Child<Image>(root, "Avatar");
    guide->unlockPriceTxt = Child<Text>(root, "Price");
  }
  StepFrames(1);
  guide->Init(1, 99999);  // the caller's figure is not what the season's opening checks
  ASSERT_NE(guide->gameRampSeasonData, nullptr);
  EXPECT_EQ(guide->unlockPriceTxt->text(), std::to_string(Season(1).unlockPrice));
  EXPECT_EQ(guide->seasonAva->sprite, "art/seasons/" + Season(1).seasonAva);
  EXPECT_EQ(guide->userRampSeasonData, nullptr);
  // The failed lookup clears gameRampSeasonData but leaves the label alone, so after an unknown id
  // the pointer tells that no season is set, while the price still belongs to season 1.
  guide->Init(42, 5);  // no such season: the guide keeps what it showed
  EXPECT_EQ(guide->gameRampSeasonData, nullptr);
  EXPECT_EQ(guide->unlockPriceTxt->text(), std::to_string(Season(1).unlockPrice));
}

TEST_F(SeasonWidgetsTest, TheMissionPopupWritesItsTextAndOnlyShowOpensIt) {
  UILevelMissionController* popup = nullptr;
  {
    engine::World::Build build(world());
    engine::GameObject& root = engine::ui::CreateUiObject("LevelMission");
    popup = &root.AddComponent<UILevelMissionController>();
    popup->UIAnim = root.AddComponent<UIAnim>();
    popup->txtMissions = Child<Text>(root, "Missions");
    // The popup starts inactive, so the checks below can tell writing the text from opening it.
    root.SetActive(false);
  }
  StepFrames(1);
  // Filling the text works on the inactive object and leaves it inactive; Show both writes the
  // text and opens the popup.
  popup->FillMissionsText("Air time: 2.00s");
  EXPECT_EQ(popup->txtMissions->text(), "Air time: 2.00s");
  EXPECT_FALSE(popup->gameObject().activeSelf());
  popup->Show("Complete level without respawn");
  EXPECT_EQ(popup->txtMissions->text(), "Complete level without respawn");
  // The status is read after a second, which gives the opening animation time to reach IsShow.
  StepSeconds(1);
  EXPECT_EQ(popup->UIAnim->status(), UIAnimStatus::IsShow);
}

}  // namespace
}  // namespace Base::Brimwood
