// The consent controls on the consent-service stand-in, and the start-up tracking step on the
// tracking-prompt stand-in: what each completes with, what it shows, and that the step always ends.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ads/ATTHelper.h"
#include "ads/AdmobConsentController.h"
#include "ads/AdsManager.h"
#include "engine/app/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/AppsFlyerHelper.h"
#include "tests/support/ServicesFixture.h"

namespace Base::Ads {
namespace {

using sdk::Latency;
using sdk::Outcome;
using sdk::consent::ConsentStatus;

// Gather() drives the controller and the tests read three sides of the result: what the completion
// carried, which service calls the recorder counted, and how the button and error text ended up.
class ConsentTest : public testing_support::ServicesFixture {
 protected:
  // The controller's UI references are wired by hand here, since no scene fills them in. Both must
  // be set before GatherConsent runs, because the tests read the button state and the error text
  // through them.
  ConsentTest() {
    engine::GameObject& object = engine::CreateGameObject("Consent");
    controller_ = &object.AddComponent<AdmobConsentController>();
    controller_->privacyButton = engine::ui::CreateUiObject("Privacy").AddComponent<engine::ui::Button>();
    controller_->_errorText = engine::ui::CreateUiObject("Error").AddComponent<engine::ui::Text>();
  }
  sdk::consent::ConsentInformation& consent() { return services().consent(); }
  /// Gathers consent and settles; answers the completion, or "unanswered".
  std::optional<std::string> Gather() {
    // A completion without an error leaves `error` as empty as no completion at all, so this flag
    // tells the two apart. A silent controller yields "unanswered" and fails a comparison with
    // nullopt.
    bool done = false;
    std::optional<std::string> error;
    // The lambda writes to locals of Gather(), so the completion has to arrive within the
    // Settle(3) below, while they still exist.
    controller_->GatherConsent([&](const std::optional<std::string>& e) {
      done = true;
      error = e;
    });
    Settle(3);
    return done ? error : std::optional<std::string>("unanswered");
  }

  AdmobConsentController* controller_ = nullptr;
};

TEST_F(ConsentTest, AlreadyObtainedCompletesWithoutLoadingTheForm) {
  consent().SetStatus(ConsentStatus::Obtained);
  EXPECT_EQ(Gather(), std::nullopt);
  EXPECT_EQ(services().recorder().Count("consent.LoadForm"), 0);
  EXPECT_TRUE(log().Contains("Gathering consent."));
  EXPECT_FALSE(controller_->privacyButton->interactable());
}

TEST_F(ConsentTest, RequiredConsentLoadsTheFormAndTheButtonFollowsTheStatus) {
  // The update answers that consent is required.
  consent().script("Update").Queue(
      {Outcome::Result::Success, static_cast<int>(ConsentStatus::Required), "", {}});
  // Turns true when the completion runs, whatever error it is handed; the final check on it
  // therefore proves completion, not the consent status.
  bool required = false;
  consent().script("LoadForm").Queue(Outcome::Success());
  controller_->GatherConsent([&](const std::optional<std::string>&) { required = true; });
  // One step is enough for the update's answer but not for the form, which opens the window in
  // which the button has to be usable.
  Settle(1);
  // The information came back "required": the button is usable until the form recorded the answer.
  EXPECT_TRUE(controller_->privacyButton->interactable());
  Settle(3);
  EXPECT_TRUE(required);
  EXPECT_EQ(services().recorder().Count("consent.LoadForm"), 1);
  EXPECT_TRUE(AdmobConsentController::CanRequestAds());
  EXPECT_FALSE(controller_->privacyButton->interactable());
}

TEST_F(ConsentTest, UpdateErrorCompletesWithItsMessageAndShowsIt) {
  consent().script("Update").Repeat(Outcome::Failure(2, "network down"));
  EXPECT_EQ(Gather(), std::optional<std::string>("network down"));
  EXPECT_EQ(controller_->_errorText->text(), "network down");
  // A failed update ends the gathering before the form: the message goes to the caller and to the
  // error text, and no form load is recorded.
  EXPECT_EQ(services().recorder().Count("consent.LoadForm"), 0);
}

TEST_F(ConsentTest, ResetForgetsTheStoredStatus) {
  consent().SetStatus(ConsentStatus::Obtained);
  controller_->ResetConsentInformation();
  EXPECT_EQ(consent().status(), ConsentStatus::Unknown);
  EXPECT_FALSE(AdmobConsentController::CanRequestAds());
}

class TrackingStepTest : public testing_support::ServicesFixture {
 protected:
  // The platform is static, so an iPhone set by one test would carry over into later ones.
  // Restoring it in the destructor also covers a test that returns early.
  ~TrackingStepTest() override { AdsManager::platform = DevicePlatform::Android; }
  /// Runs DOCheckATT on a helper object; answers the seconds of game time it took.
  double RunStep(bool withAttribution) {
    engine::GameObject& object = engine::CreateGameObject("ATT");
    if (withAttribution) object.AddComponent<AppsFlyerHelper>();
    auto& helper = object.AddComponent<ATTHelper>();
    bool done = false;
    const double started = engine::Time::time();
    helper.StartCoroutine(Watch(ATTHelper::DOCheckATT(), &done));
    // The limit is 1800 steps, 30 seconds at 60 frames a second. Waiting here also keeps `done`
    // alive while Watch still holds its address.
    EXPECT_TRUE(SettleUntil([&] { return done; }, 60 * 30));
    return engine::Time::time() - started;
  }
  // Wraps the step so that its end can be seen from outside. The routine is taken by value, which
  // keeps it in the coroutine's own frame for as long as it is awaited.
  static engine::Routine Watch(engine::Routine step, bool* done) {
    co_await step;
    *done = true;
  }
};

TEST_F(TrackingStepTest, StartsAttributionAfterAFifthOfASecondWithoutAPrompt) {
  // A wait ends on the first frame at or past its time, so 0.2 seconds may run up to one frame
  // (1/60) over; 1e-9 absorbs rounding.
  EXPECT_NEAR(RunStep(true), 0.2, 1.0 / 60 + 1e-9);
  EXPECT_TRUE(services().attribution().started());
  EXPECT_EQ(services().recorder().Count("tracking.RequestAuthorization"), 0);
}

TEST_F(TrackingStepTest, WithoutAttributionHelperStartsNothing) {
  EXPECT_NEAR(RunStep(false), 0.2, 1.0 / 60 + 1e-9);
  EXPECT_FALSE(services().attribution().started());
}

TEST_F(TrackingStepTest, UnansweredPromptOnAnIPhoneIsWaitedForAtMostItsLimit) {
  AdsManager::platform = DevicePlatform::IPhone;
  // With an answer that never comes, only the step's own limit can end the wait.
  services().tracking().script("RequestAuthorization").Repeat(Outcome::Success(Latency::Never()));
  const double took = RunStep(true);
  // The upper bound adds the fifth of a second, the prompt limit and two frames of slack; the
  // lower bound below shows that the prompt was really waited for.
  EXPECT_LE(took, 0.2 + ATTHelper::kPromptWait + 2.0 / 60);
  EXPECT_GE(took, ATTHelper::kPromptWait);
  EXPECT_TRUE(services().attribution().started());
  EXPECT_TRUE(log().ContainsFragment("[ATT] tracking prompt unanswered"));
}

TEST_F(TrackingStepTest, AnsweredPromptOnAnIPhoneGoesOnAtOnce) {
  AdsManager::platform = DevicePlatform::IPhone;
  services()
      .tracking()
      .script("RequestAuthorization")
      .Repeat(Outcome::Failure(sdk::tracking::TrackingPermission::kRestricted, ""));
  // Half a second leaves room for the 0.2 second pause and an immediate answer. The answer is a
  // refusal, so this also shows that a refusal ends the wait.
  EXPECT_LT(RunStep(true), 0.5);
  EXPECT_EQ(services().tracking().status(), sdk::tracking::TrackingStatus::Restricted);
  EXPECT_TRUE(log().Contains("[ATT] tracking Restricted"));
}

}  // namespace
}  // namespace Base::Ads
