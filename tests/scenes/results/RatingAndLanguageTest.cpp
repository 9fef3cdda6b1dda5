// The rating prompt at the completion counts that ask for it, its Submit through the store-review
// stand-in (and the store page when no review flow comes) and its Close; the language popup opening by
// itself on the first start only, its tick, and the interface switching language at once.
#include <gtest/gtest.h>

#include <string>

#include "core/Constant.h"
#include "engine/localization/Localization.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "frontend/PopupSelectLanguageController.h"
#include "frontend/SelectLanguageBtn.h"
#include "frontend/ShowLocallizationFirstTime.h"
#include "frontend/UIInstance.h"
#include "frontend/UIRate.h"
#include "tests/scenes/results/ResultFixture.h"

namespace scenes::results {
namespace {

using namespace Base::Brimwood;

// Two fixtures built on ResultFixture share one pattern: put the deciding values into Prefs, bring
// up the game, then press buttons by path and read the result back from Prefs, the service
// recorder or the visible labels. Prefs have to be written before the step that reads them, so the
// counts are set ahead of ShowCompletePopup and the language keys ahead of the scene load. Waits
// on a visible change use SettleUntil, while checks that nothing happens run for a fixed time. The
// language is static state shared by the whole process, so both destructors put English back for
// the tests that follow.
class RatingAndLanguageTest : public ResultFixture {
 protected:
  ~RatingAndLanguageTest() override { engine::Localization::SetLanguage("en"); }

  static void SetCounts(int completions, int rated) {
    engine::Prefs::SetInt(std::string(Constant::COMPLETE_COUNT), completions);
    engine::Prefs::SetInt(std::string(Constant::IS_RATED), rated);
  }
  static int Rated() { return engine::Prefs::GetInt(std::string(Constant::IS_RATED), 0); }
  // Needs Start() first, since the registry comes up with the game. The stored 4 and 0 are a
  // combination that brings the prompt. The wait uses EXPECT because the ASSERT macros return
  // without a value and cannot be used in a function that returns a reference.
  UIRate& OpenRate() {
    SetCounts(4, 0);
    Registry().ShowCompletePopup();
    UIRate& rate = *Registry().UIRate->GetComponent<UIRate>();
    EXPECT_TRUE(SettleUntil([&] { return Shown(rate.UIAnim.get()); }));
    return rate;
  }
  // Waits for the object to be inactive, not just for Hide to have been called, because closing
  // takes some frames.
  bool Hidden(const UIRate& rate) {
    return SettleUntil([&] { return !rate.gameObject().activeSelf(); });
  }
};

TEST_F(RatingAndLanguageTest, TheRatingPromptComesAtTheFourthAndEveryFifthCompletionFromTheTenthUntilRated) {
  struct Case {
    int completions;
    int rated;
    bool prompt;
  };
  // At 4 the rated flag makes no difference, while from 10 on it suppresses the prompt: 10 with 0
  // asks, 10 with 1 does not. 9 and 11 guard both sides of a multiple of five.
  const Case cases[] = {{4, 0, true},   {4, 1, true},   {10, 0, true}, {15, 0, true},  {20, 0, true},
                        {10, 1, false}, {15, 1, false}, {9, 0, false}, {11, 0, false}, {3, 0, false}};
  Start();
  const UIRate& rate = *Registry().UIRate->GetComponent<UIRate>();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.completions) + (c.rated ? " rated" : ""));
    SetCounts(c.completions, c.rated);
    int done = 0;
    Registry().ShowCompletePopup([&] { ++done; });
    // A fixed wait, because the cases without a prompt have no visible change to wait for.
    Settle(30);
    EXPECT_EQ(Shown(rate.UIAnim.get()), c.prompt);
    // Without a prompt the callback has already run once; with one it is held back until the panel
    // is hidden below.
    EXPECT_EQ(done, c.prompt ? 0 : 1) << "the chain goes on once the prompt is gone";
    if (!c.prompt) continue;
    Registry().UIRate->Hide();
    // The same panel serves every case, so it must be gone before the next pass checks whether it
    // appears.
    ASSERT_TRUE(Hidden(rate));
    EXPECT_EQ(done, 1);
  }
}

TEST_F(RatingAndLanguageTest, SubmitRemembersTheRatingAndLaunchesTheReviewFlow) {
  Start();
  UIRate& rate = OpenRate();
  ASSERT_TRUE(Press(&rate, "Panel/BtnSubmit"));
  EXPECT_EQ(Rated(), 1) << "stored at once";
  ASSERT_TRUE(Hidden(rate));
  EXPECT_EQ(services().recorder().Count("review.RequestReviewFlow"), 1);
  EXPECT_EQ(services().recorder().Count("review.LaunchReviewFlow"), 1);
  EXPECT_EQ(services().recorder().Count("review.OpenStorePage"), 0);
  EXPECT_TRUE(log().ContainsFragment("LaunchReviewFlow: True True NoError"));
}

TEST_F(RatingAndLanguageTest, WithoutAReviewFlowSubmitOpensTheStorePageAndStillRemembersTheRating) {
  Start();
  // The failure has to be queued before Submit is pressed, because the press makes the request.
  // Only the request fails, so the launch count of 0 below shows that the flow stops there.
  services()
      .review()
      .script("RequestReviewFlow")
      .Queue(sdk::Outcome::Failure(static_cast<int>(sdk::review::ReviewErrorCode::PlayStoreNotFound),
                                   "no store"));
  UIRate& rate = OpenRate();
  ASSERT_TRUE(Press(&rate, "Panel/BtnSubmit"));
  ASSERT_TRUE(Hidden(rate));
  EXPECT_EQ(Rated(), 1);
  EXPECT_TRUE(log().ContainsFragment("Handle error when loading review prompt"));
  EXPECT_EQ(services().recorder().Count("review.LaunchReviewFlow"), 0);
  const auto pages = services().recorder().Calls("review.OpenStorePage");
  // Fatal on a mismatch, since pages[0] is read next.
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].arguments["url"],
            "https://play.google.com/store/apps/details?id=com.brimwood.stuntline");
}

TEST_F(RatingAndLanguageTest, CloseOnlyHidesThePrompt) {
  Start();
  UIRate& rate = OpenRate();
  ASSERT_TRUE(Press(&rate, "Panel/BtnClose"));
  ASSERT_TRUE(Hidden(rate));
  // The flag keeps the 0 stored by OpenRate, so later counts such as 10 or 15 can still ask.
  EXPECT_EQ(Rated(), 0);
  EXPECT_EQ(services().recorder().Count("review.RequestReviewFlow"), 0);
}

class LanguagePopupTest : public ResultFixture {
 protected:
  // The base constructor runs first and marks the first start as done. Deleting the keys
  // afterwards makes the popup due again and forgets any chosen language.
  LanguagePopupTest() {
    engine::Prefs::DeleteKey(std::string(ShowLocallizationFirstTime::kKey));
    engine::Prefs::DeleteKey(std::string(PopupSelectLanguageController::kKey));
  }
  ~LanguagePopupTest() override { engine::Localization::SetLanguage("en"); }
  static const PopupSelectLanguageController& Popup() {
    return *Registry().uiSelectLanguage->GetComponent<PopupSelectLanguageController>();
  }
  /// The languages whose tick is on.
  static std::vector<std::string> Ticked() {
    // A button counts only with its on mark showing and its off mark hidden; one showing both
    // marks, or neither, is left out.
    std::vector<std::string> ticked;
    for (const auto& button : Popup().buttons)
      if (button->tickOn->gameObject().activeSelf() && !button->tickOff->gameObject().activeSelf())
        ticked.emplace_back(LanguageName(button->language));
    return ticked;
  }
};

TEST_F(LanguagePopupTest, TheFirstStartOpensItOnceWithTheCurrentLanguageTickedAndAPressSwitchesAtOnce) {
  // The game's start without StartGame(), which closes the panel as a player would.
  ASSERT_TRUE(engine::SceneManager::Get().LoadScene("Game"));
  // The instance is tested before the registry is used, because it is still null until the scene
  // has created it.
  ASSERT_TRUE(SettleUntil([] { return UIInstance::instance && Shown(Registry().MainMenuUI.get()); }));
  ASSERT_TRUE(SettleUntil([] { return Shown(Registry().uiSelectLanguage.get()); }));
  EXPECT_EQ(engine::Prefs::GetInt("FIRST_TIME_LOCALIZATION", 0), 1);
  EXPECT_EQ(Ticked(), std::vector<std::string>{"English"});
  // The reference is kept across the presses, so the later checks prove that this very label
  // changes without the menu being rebuilt.
  const engine::ui::Text& play = engine::ui::UiBind::Find<engine::ui::Text>(
      Registry().MainMenuUI->gameObject(), "Buttons/BtnPlay/Label");
  EXPECT_EQ(play.text(), "Play");

  ASSERT_TRUE(Press(Registry().uiSelectLanguage.get(), "Panel/Languages/French"));
  EXPECT_EQ(engine::Localization::currentLanguageName(), "French");
  EXPECT_EQ(Ticked(), std::vector<std::string>{"French"});
  EXPECT_EQ(play.text(), "Jouer") << "the menu behind relabels at once";
  ASSERT_TRUE(Press(Registry().uiSelectLanguage.get(), "Panel/Languages/Japanese"));
  EXPECT_EQ(Ticked(), std::vector<std::string>{"Japanese"});
  EXPECT_EQ(play.text(), engine::Localization::Get("mainMenu.play"));
}

TEST_F(LanguagePopupTest, TheChosenLanguageIsTheLanguageOfTheNextStart) {
  // Puts the mark back that the fixture deleted, so the popup does not open by itself and the test
  // opens it by hand.
  engine::Prefs::SetInt(std::string(ShowLocallizationFirstTime::kKey), 1);
  Start();
  Registry().uiSelectLanguage->gameObject().SetActive(true);
  Settle(30);
  ASSERT_TRUE(Press(Registry().uiSelectLanguage.get(), "Panel/Languages/Spanish"));
  EXPECT_EQ(engine::Prefs::GetString(std::string(PopupSelectLanguageController::kKey)), "es");

  engine::Localization::SetLanguage("en");  // what a new process starts in
  // Loading the scene again plays the part of a restart. Prefs still hold "es", so Spanish can
  // only come back from there.
  ASSERT_TRUE(engine::SceneManager::Get().LoadScene("Game"));
  Settle(5);
  EXPECT_EQ(engine::Localization::currentLanguageName(), "Spanish");
}

TEST_F(LanguagePopupTest, ALaterStartDoesNotOpenIt) {
  engine::Prefs::SetInt(std::string(ShowLocallizationFirstTime::kKey), 1);
  Start();
  Settle(60);
  EXPECT_FALSE(Registry().uiSelectLanguage->gameObject().activeSelf());
}

}  // namespace
}  // namespace scenes::results
