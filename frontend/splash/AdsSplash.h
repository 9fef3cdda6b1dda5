// The first scene's boot sequence behind the splash screen: data and profile, the tracking step that
// starts attribution, AdMob, the remote configuration, then — on the first launches — the birth-year
// picker beside a medium rectangle and the start-up interstitial, the ads manager, and the game scene.
// Every status is shown and logged; every wait is bounded, so the game scene is always reached.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdType.h"
#include "ads/AdmobInterstitial.h"
#include "ads/AdmobMrec.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneManager.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Base {

class AdsSplash final : public engine::Behaviour {
 public:
  /// A status line: its localisation key and the English text it is logged with.
  struct Status {
    std::string_view key;
    std::string_view text;
  };

  /// Game time AdMob's initialisation may take.
  static constexpr float kAdmobInitWait = 2.5f;
  /// Seconds of real time each service step (data, tracking, each remote step) may take.
  static constexpr float kServiceWait = 10;
  /// Seconds of real time the ads manager's initialisation may take.
  static constexpr float kAdsInitWait = 12;
  /// Seconds of real time the game scene may take to load, and a start-up interstitial to play.
  static constexpr float kSceneWait = 10;
  static constexpr float kAdShowWait = 60;

  // Set by scene assembly, as an editor would.
  engine::LoadSceneMode loadMode = engine::LoadSceneMode::Single;
  std::int32_t loadSceneIndex = 1;
  /// Wins over the index when not empty.
  std::string loadSceneName;
  std::string TAG = "AD SPLASH ";
  /// Taken from the same object in Awake when not set.
  engine::Ref<Ads::AdmobInterstitial> interAd;
  engine::Ref<Ads::AdmobMrec> mrecAd;
  engine::Ref<engine::ui::Slider> processLoading;
  engine::Ref<engine::ui::Text> textStatus;
  bool isToUpperCase = false;
  float timeOutLoadAd = 6.8f;
  engine::Ref<engine::GameObject> splashScreen;
  engine::Ref<engine::GameObject> actionScreen;
  float autoCloseTime = 30;
  engine::Ref<engine::ui::Button> yearPrevButton;
  engine::Ref<engine::ui::Text> yearPrevButtonContent;
  engine::Ref<engine::ui::Button> yearNextButton;
  engine::Ref<engine::ui::Text> yearNextButtonContent;
  engine::Ref<engine::ui::Text> yearSelectContent;
  engine::Ref<engine::ui::Button> yearConfirmButton;
  engine::Ref<engine::GameObject> consentNotice;
  engine::Ref<engine::ui::Toggle> igreeToogle;
  engine::Ref<engine::ui::Button> privacyPolicyButton;

  /// The age of the last picked year, accepted or not; 0 until one was picked.
  std::int32_t tempAge = 0;
  /// The kept year; a refused pick leaves it.
  std::int32_t _yearSelected = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// From any thread: animates the bar to `value` over `durationTime` seconds (at once for 0 or less).
  void SetProcess(float value, float durationTime);
  /// From any thread: shows the status (localised; in capitals with isToUpperCase) and logs it when it
  /// changes.
  void SetStatusText(const Status& status);
  /// The same with the texts already made (the countdown's): `text` is logged, `shown` shown.
  void SetStatusText(std::string text, std::string shown);

  /// A start-up interstitial is still due and ads are on for the player.
  bool isShowInterstitial() const;
  static bool isShowBanner();
  static bool consentIsOn();
  void consentIsOn(bool on);

  /// The year before or after the kept one; also records consent.
  void PrevYear();
  void NextYear();
  /// Picks `year`: accepted ages become the kept year and restart the countdown, refused ones do not.
  void ChooseYear(std::int32_t year);
  /// Confirms the kept year (never a refused pick) and goes on to the game scene.
  void Confirm();

  /// The status line last shown.
  const std::string& statusShown() const { return statusShown_; }
  /// The year picker is on screen.
  bool pickerShown() const;

  // The steps, awaited one after the other by the boot routine.
  engine::Routine Boot();
  engine::Routine InterstitialPreload(float timeOut);
  engine::Routine AutoClose(float duration);
  engine::Routine GameSceneStep();

 private:
  /// Runs `routine` to its end or for `seconds` of real time at most (logging `what` when cut short).
  engine::Routine Bounded(engine::Routine routine, float seconds, std::string_view what);
  /// Runs `inner` and records `step` as done when it ends.
  engine::Routine Flagged(engine::Routine inner, std::uint64_t step);
  engine::Routine InitAdmob();
  /// Loads the rectangle through its three tiers; ends once loaded or out of tiers.
  engine::Routine LoadMrec(float timeOut);
  /// One tier of a load of the rectangle or the interstitial; its answer is written to loadResult_.
  engine::Routine LoadMrecTier(std::string tier, float timeOut);
  engine::Routine LoadInterstitialTier(std::string unit, std::string tier, float timeOut);
  /// Where the platform's unit list starts: the remote unit first when there is one; logged as `what`.
  std::vector<std::string> OpenUnits(const std::vector<std::string>& builtIn, const std::string& remote,
                                     std::string_view what, float timeOut) const;
  /// VIP or removed ads.
  static bool AdsOff();
  void ShowPicker(bool shown);
  void LabelYears();
  void Wire();

  /// The answer of the load (or show) under way; None until it answers. Kept here rather than in the
  /// routines: the compiler mishandles block-scoped locals that live across a suspension.
  Ads::AdEvent loadResult_ = Ads::AdEvent::None;
  std::uint64_t steps_ = 0;
  std::set<std::uint64_t> stepsDone_;
  std::string statusShown_;
  std::mutex statusMutex_;
  std::string statusLogged_;
};

}  // namespace Base
