// A player's way from the first start into a level and back, pressed through the real screens by hit
// test: the home screen, the mode selection with its locked modes, the Dodi Dere season, the level detail,
// the level loading behind the overlay, and the return from the level to the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/GameStateManager.h"
#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/app/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "frontend/MissionTexts.h"
#include "frontend/PanelUnlockGuide.h"
#include "frontend/SeasonCards.h"
#include "frontend/UILevelDetailController.h"
#include "frontend/UILevelMissionController.h"
#include "frontend/UIModeRampController.h"
#include "gameplay/session/GameManager.h"
#include "tests/scenes/menu/MenuFixture.h"

namespace scenes::menu {
namespace {

using namespace Base::Brimwood;
using engine::ui::Text;
using engine::ui::UiBind;

// Walks the menu from the home screen to a running level by hit-test presses, waiting after each
// press until the next screen reports itself shown. The fixture counts loads of the mode scene and
// records the interstitial requests, so a test can tell that one press on Play started exactly one
// level. Tests that begin at the level detail call OpenFirstLevelDetail, which also starts the
// game; the others call StartGame themselves. LevelRunning and ModeLockShown are the shared checks
// for the two ends of the flow.
class MenuFlowTest : public MenuFixture {
 protected:
  MenuFlowTest() {
    // The fixture is constructed anew for each test, so both registrations are guarded: a name the
    // manager already knows keeps the scene it has.
    engine::SceneManager& manager = engine::SceneManager::Get();
    // Stand-ins for the mode and level scenes until the level scenes are registered with the game's.
    if (!manager.IsRegistered("RampGamePlay"))
      manager.RegisterScene("RampGamePlay", [](engine::Scene&) {
        // LevelRunning reads GameManager::Instance, so the mode scene has to bring that component;
        // the level scene is recognised by its name alone.
        engine::CreateGameObject("GameManager").AddComponent<GameManager>();
      });
    if (!manager.IsRegistered("SS0_LV0"))
      manager.RegisterScene("SS0_LV0", [](engine::Scene&) { engine::CreateGameObject("Level"); });
    // Only the mode scene counts: one level start loads it once, so a count of 2 would mean the
    // start ran twice.
    loads_ = manager.sceneLoaded.Add([this](engine::Scene& scene, engine::LoadSceneMode) {
      if (scene.name() == "RampGamePlay") ++modeSceneLoads_;
    });
  }

  /// Home → Play → Dodi Dere → the first level's detail.
  void OpenFirstLevelDetail() {
    StartGame();
    // The ads manager of the run is up now.
    adRequests_ = Base::Ads::AdsManager::OnStateChanged.Add(
        [this](Base::Ads::AdType type, Base::Ads::AdEvent event, const std::string& placement,
               const std::string& item) {
          // The manager reports other ad types and events through the same signal; only requests
          // to show an interstitial are kept, for example as "StartLevel/default".
          if (type == Base::Ads::AdType::Inter && event == Base::Ads::AdEvent::ShowRequest)
            interstitials_.push_back(placement + "/" + item);
        });
    ASSERT_TRUE(Press(Registry().MainMenuUI.get(), "Buttons/BtnPlay"));
    ASSERT_TRUE(SettleUntil([] { return Shown(Registry().UISelectMode.get()); }));
    ASSERT_TRUE(Press(Registry().UISelectMode.get(), "Modes/ModeDodiDere"));
    UIModeRampController& seasons = *Registry().UIModeRamp;
    // The shown panel alone is not enough, because levelBtns[0] is pressed next; the wait also
    // holds until the season's 15 buttons exist.
    ASSERT_TRUE(SettleUntil([&] { return Shown(seasons.UIAnim.get()) && seasons.levelBtns.size() == 15; }));
    EXPECT_EQ(seasons.title->text(), "Dodi Dere Mode");
    // The empty path addresses the button on the level entry's own object instead of a child.
    ASSERT_TRUE(Press(seasons.levelBtns[0].get(), ""));
    ASSERT_TRUE(SettleUntil([] { return Shown(Registry().UILevelDetail->UIAnim.get()); }));
    // The ad pacing allows an interstitial now.
    Base::Ads::AdsManager::lastTimeShowAd =
        engine::Time::unscaledTicks() - 3600 * engine::TimeState::kTicksPerSecond;
  }

  // Meant for polling from before the load begins: it answers false while no session exists. The
  // overlay must also be gone, since the level scene can be the active one while the overlay still
  // covers it.
  bool LevelRunning() const {
    const GameManager* session = GameManager::Instance.get();
    return session != nullptr && session->CurrentMode() == ModeData::ModeType::DodiDere && !OverlayUp() &&
           engine::SceneManager::Get().GetActiveScene().name() == "SS0_LV0";
  }

  /// Home → Play: whether the mode card shows its lock; then back home.
  bool ModeLockShown(const char* card) {
    // EXPECT is used throughout because the ASSERT macros return without a value and do not
    // compile in a function returning bool.
    EXPECT_TRUE(Press(Registry().MainMenuUI.get(), "Buttons/BtnPlay"));
    EXPECT_TRUE(SettleUntil([] { return Shown(Registry().UISelectMode.get()); }));
    const bool locked = UiBind::Find<engine::GameObject>(Registry().UISelectMode->gameObject(),
                                                         std::string("Modes/") + card + "/Lock")
                            .activeSelf();
    EXPECT_TRUE(Press(Registry().UISelectMode.get(), "BtnBack"));
    // The next call presses the home screen's Play button by hit test, so the selection screen
    // must be gone before this one returns.
    EXPECT_TRUE(SettleUntil([] { return !Registry().UISelectMode->gameObject().activeSelf(); }));
    return locked;
  }

  int modeSceneLoads_ = 0;
  /// "placement/item" of every interstitial the ads manager was asked for.
  std::vector<std::string> interstitials_;

 private:
  // Declared after the counter and the list their callbacks write to, so the connections are
  // destroyed before that data.
  engine::ScopedConnection loads_;
  engine::ScopedConnection adRequests_;
};

TEST_F(MenuFlowTest, FirstStartPlaysTheFirstDodiDereLevelBehindTheOverlay) {
  OpenFirstLevelDetail();
  const UILevelDetailController& detail = *Registry().UILevelDetail;
  EXPECT_EQ(detail.title->text(), "Level 1");
  // The first level's goals as the catalogue gives them.
  const LevelData& level = *GameDataManager::Instance()->GetRampLevelData(0, 0);
  // The expected lines are built from the catalogue's own mission data, so a change of the goal
  // values does not break the test; only the count of three and the last line are fixed.
  const std::vector<std::string> goals = MainMissionTexts(level.mainMission);
  ASSERT_EQ(goals.size(), 3u);
  for (std::size_t i = 0; i < goals.size(); ++i) EXPECT_EQ(detail.mainMissionTxt[i]->text(), goals[i]);
  EXPECT_EQ(detail.mainMissionTxt[2]->text(), "Complete level");
  ASSERT_FALSE(level.subMission.empty());
  EXPECT_EQ(detail.subMissionTxt[0]->text(), SubMissionText(level.subMission[0]).value_or(""));
  // The second row is active only when the level has more than one sub mission.
  EXPECT_EQ(detail.subMissionTxt[1]->gameObject().activeSelf(), level.subMission.size() > 1);

  ASSERT_TRUE(Press(&detail, "Panel/BtnPlay"));
  // Checked right after the press, whose own short settle is all the time the overlay has to come
  // up.
  EXPECT_TRUE(OverlayUp());
  ASSERT_TRUE(SettleUntil([this] { return LevelRunning(); }));
  EXPECT_EQ(modeSceneLoads_, 1);
  // Comparing the whole list checks the placement and also that nothing else was requested.
  EXPECT_EQ(interstitials_, std::vector<std::string>{"StartLevel/default"});
  EXPECT_EQ(Base::GameStateManager::CurrentState(), Base::GameState::Play);
}

TEST_F(MenuFlowTest, LockedModesShowTheirUnlockTexts) {
  StartGame();
  ASSERT_TRUE(Press(Registry().MainMenuUI.get(), "Buttons/BtnPlay"));
  ASSERT_TRUE(SettleUntil([] { return Shown(Registry().UISelectMode.get()); }));
  const engine::GameObject& screen = Registry().UISelectMode->gameObject();
  struct Case {
    const char* card;
    bool locked;
    const char* unlockText;
  };
  const Case cases[] = {
      {"ModeDodiDere", false, ""},
      {"ModeFreeCity", true, "Unlock after\n complete levels 3 times"},
      {"ModeCarJump", false, ""},
      {"ModeSpecialCity", true, "Unlock after\n complete levels 5 times"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    const std::string card = std::string("Modes/") + c.card;
    EXPECT_EQ(UiBind::Find<engine::GameObject>(screen, card + "/Lock").activeSelf(), c.locked);
    EXPECT_EQ(UiBind::Find<engine::GameObject>(screen, card + "/DescriptionUnlock").activeSelf(), c.locked);
    EXPECT_EQ(UiBind::Find<engine::GameObject>(screen, card + "/DescriptionPlay").activeSelf(), !c.locked);
    // The unlock text is compared for locked cards only; the table's text for the open ones is not
    // read.
    if (c.locked) {
      EXPECT_EQ(UiBind::Find<Text>(screen, card + "/DescriptionUnlock/Text").text(), c.unlockText);
    }
  }
  // A locked mode only logs its press.
  ASSERT_TRUE(Press(Registry().UISelectMode.get(), "Modes/ModeSpecialCity"));
  // Gives a wrongly started mode time to raise the overlay or hide the selection before the checks
  // below.
  Settle(30);
  EXPECT_TRUE(Shown(Registry().UISelectMode.get()));
  EXPECT_FALSE(OverlayUp());
}

TEST_F(MenuFlowTest, LockedModesOpenAfterTheirCompletions) {
  StartGame();
  UserDataManager& progress = *UserDataManager::Instance();
  struct Case {
    const char* card;
    ModeData::ModeType mode;
    int completions;
  };
  const Case cases[] = {{"ModeFreeCity", ModeData::ModeType::FreeCity, 3},
                        {"ModeSpecialCity", ModeData::ModeType::SpecialCity, 5}};
  // Each completed level counts once towards every locked mode, as the session does.
  auto complete = [&] {
    // The amount is a remainder, lowered by one per completion. After the third round Free City is
    // unlocked and skipped, while Special City counts on to the fifth.
    for (const Case& c : cases)
      if (!progress.IsGameModeUnlocked(c.mode)) progress.UpdateGameModeCurrentUnlockAmount(c.mode, -1);
  };
  for (int done = 1; done <= 5; ++done) {
    complete();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.card) + " after " + std::to_string(done));
      // With a threshold of 3 the lock is expected after rounds 1 and 2 and gone from round 3 on.
      // Each call opens the selection screen again, so the card is read after a fresh opening.
      EXPECT_EQ(ModeLockShown(c.card), done < c.completions);
    }
  }
}

TEST_F(MenuFlowTest, ASecondInitOfTheOpenDetailStillStartsOneLevel) {
  OpenFirstLevelDetail();
  // Init runs again on a detail that is already open. Were the Play handler added a second time,
  // the single press below would load the mode scene twice and request two interstitials.
  Registry().UILevelDetail->Init(0, 0);
  ASSERT_TRUE(Press(Registry().UILevelDetail.get(), "Panel/BtnPlay"));
  ASSERT_TRUE(SettleUntil([this] { return LevelRunning(); }));
  // A second load could arrive after the first level is already running, so the counts are read a
  // little later.
  Settle(10);
  EXPECT_EQ(modeSceneLoads_, 1);
  EXPECT_EQ(interstitials_.size(), 1u);
}

TEST_F(MenuFlowTest, AReturnFromALevelToTheMenuHidesTheOverlay) {
  OpenFirstLevelDetail();
  ASSERT_TRUE(Press(Registry().UILevelDetail.get(), "Panel/BtnPlay"));
  ASSERT_TRUE(SettleUntil([this] { return LevelRunning(); }));
  GameManager::ReturnToSelectModeScreen();
  // The conditions run left to right, so the home screen is looked at only once the menu scene is
  // active, and its pointer is tested before use.
  ASSERT_TRUE(SettleUntil([] {
    return engine::SceneManager::Get().GetActiveScene().name() == "MainMenu" && Registry().MainMenuUI &&
           Shown(Registry().MainMenuUI.get());
  }));
  Settle(60);
  EXPECT_FALSE(OverlayUp());
  EXPECT_EQ(Base::GameStateManager::CurrentState(), Base::GameState::Main);
}

TEST_F(MenuFlowTest, TheDetailAsksForTheMediumRectangleWhileOpen) {
  OpenFirstLevelDetail();
  EXPECT_TRUE(Base::Ads::AdsManager::IsShowBannerRectangleRequest);
  ASSERT_TRUE(Press(Registry().UILevelDetail.get(), "Panel/BtnClose"));
  // The request is withdrawn by closing, so the flag is read only after the panel has become
  // inactive.
  ASSERT_TRUE(SettleUntil([] { return !Registry().UILevelDetail->gameObject().activeSelf(); }));
  EXPECT_FALSE(Base::Ads::AdsManager::IsShowBannerRectangleRequest);
}

TEST_F(MenuFlowTest, TheSeasonCardsOutlineTheShownSeasonAndALockedOneOpensItsGuide) {
  OpenFirstLevelDetail();
  // The detail lies over the season screen and would take the presses meant for the cards.
  ASSERT_TRUE(Press(Registry().UILevelDetail.get(), "Panel/BtnClose"));
  ASSERT_TRUE(SettleUntil([] { return !Registry().UILevelDetail->gameObject().activeSelf(); }));
  UIModeRampController& ramp = *Registry().UIModeRamp;
  const SeasonCards& seasons = *ramp.gameObject().GetComponent<SeasonCards>();
  ASSERT_EQ(seasons.cards.size(), 2u);
  // The selected card grows over time, so the test waits for it to pass 1.19; the other card must
  // stay at exactly 1.
  ASSERT_TRUE(SettleUntil([&] { return seasons.cards[0]->transform().localScale().x > 1.19f; }));
  EXPECT_FLOAT_EQ(seasons.cards[1]->transform().localScale().x, 1.0f);
  // Five stars can be earned per level, so a season of 10 levels would read "0/50".
  EXPECT_EQ(seasons.cards[1]->seasonStarTxt->text(),
            "0/" + std::to_string(5 * GameDataManager::Instance()->GetRampSeasonLevels(1).size()));

  // Free City asks for 15 stars the first start has not earned: its card opens the guide, not the season.
  ASSERT_TRUE(Press(seasons.cards[1].get(), ""));
  const PanelUnlockGuide& guide = *Registry().UIUnlockGuide;
  ASSERT_TRUE(SettleUntil([&] { return Shown(guide.gameObject().GetComponent<Base::UIAnim>()); }));
  EXPECT_EQ(guide.unlockPriceTxt->text(), "15");
  EXPECT_EQ(guide.seasonAva->sprite, "art/seasons/season_1");
  // The refused press must leave the first season selected.
  EXPECT_EQ(ramp.currentSelectedSeason, 0);
}

TEST_F(MenuFlowTest, AnOpenSeasonsCardShowsItsLevels) {
  OpenFirstLevelDetail();
  ASSERT_TRUE(Press(Registry().UILevelDetail.get(), "Panel/BtnClose"));
  ASSERT_TRUE(SettleUntil([] { return !Registry().UILevelDetail->gameObject().activeSelf(); }));
  // Takes off the full 15 stars season 1 asks for, before the press, so that the card opens its
  // season and not the guide.
  UserDataManager::Instance()->UpdateUserRampSeasonUnlockAmount(1, -15);
  UIModeRampController& ramp = *Registry().UIModeRamp;
  const SeasonCards& seasons = *ramp.gameObject().GetComponent<SeasonCards>();
  ASSERT_TRUE(Press(seasons.cards[1].get(), ""));
  const std::size_t cityLevels = GameDataManager::Instance()->GetRampSeasonLevels(1).size();
  ASSERT_TRUE(SettleUntil([&] { return ramp.levelBtns.size() == cityLevels; }));
  EXPECT_EQ(ramp.title->text(), "City");
  // The season id on every button shows that the list was rebuilt for season 1 and not merely
  // resized.
  for (const auto& button : ramp.levelBtns) EXPECT_EQ(button->seasonID, 1);
  ASSERT_TRUE(SettleUntil([&] { return seasons.cards[1]->transform().localScale().x > 1.19f; }));
  EXPECT_FLOAT_EQ(seasons.cards[0]->transform().localScale().x, 1.0f);
  EXPECT_FALSE(Registry().UIUnlockGuide->gameObject().activeSelf());
}

TEST_F(MenuFlowTest, TheDetailOpensTheLevelsMissionsInTheirPopup) {
  OpenFirstLevelDetail();
  const UILevelDetailController& detail = *Registry().UILevelDetail;
  ASSERT_TRUE(Press(&detail, "Panel/BtnMissions"));
  const UILevelMissionController& missions = *Registry().UILevelMission;
  ASSERT_TRUE(SettleUntil([&] { return Shown(missions.UIAnim.get()); }));
  const std::string text = missions.txtMissions->text();
  // The popup holds one text with a goal per line; the part before the first line break must be
  // the detail's first goal.
  EXPECT_EQ(text.substr(0, text.find('\n')), detail.mainMissionTxt[0]->text());
  EXPECT_NE(text.find(detail.subMissionTxt[0]->text()), std::string::npos);
}

TEST_F(MenuFlowTest, TheLoadingOverlayShowsARenderedBackground) {
  OpenFirstLevelDetail();
  ASSERT_TRUE(Press(Registry().UILevelDetail.get(), "Panel/BtnPlay"));
  const Base::UILoading& overlay = *Base::UILoading::instance;
  // With no sprites the loop below would check nothing and still pass.
  ASSERT_FALSE(overlay.sprites.empty());
  for (const std::string& sprite : overlay.sprites)
    EXPECT_TRUE(std::filesystem::is_regular_file(engine::Resources::AssetsRoot() / "ui" / (sprite + ".png")))
        << sprite;
  // The prefix is 13 characters long, so the check holds whichever of the backgrounds with that
  // prefix is showing.
  EXPECT_EQ(overlay.imageBackground->sprite.substr(0, 13), "art/loading/l");
}

}  // namespace
}  // namespace scenes::menu
