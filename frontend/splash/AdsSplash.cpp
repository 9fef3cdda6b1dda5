/*
 * Runs the start-up sequence from the loading screen to the game scene. Start wires the controls
 * and launches Boot, which loads the profile, the tracking check, the ad SDK and the remote
 * configuration in turn, then tries to load the opening ads. With a rectangle ad ready the year
 * picker appears under the AutoClose countdown; otherwise Boot goes on alone. Each of these paths
 * ends in GameSceneStep, which loads the scene, may show the interstitial and then activates it.
 * Ad callbacks report to the waiting routines through loadResult_, which is reset before each
 * request.
 */
#include "frontend/splash/AdsSplash.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "ads/ATTHelper.h"
#include "ads/AdNames.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "core/MainThreadDispatcher.h"
#include "core/StringExtend.h"
#include "data/profile/DataManager.h"
#include "engine/app/Time.h"
#include "engine/localization/Localization.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Format.h"
#include "frontend/splash/SplashPrefs.h"
#include "frontend/splash/YearPicker.h"
#include "sdk/Services.h"
#include "services/FirebaseManager.h"
#include "services/FirebaseRemote.h"

namespace Base {
namespace {

using Ads::AdEvent;
using Ads::AdsManager;

constexpr AdsSplash::Status kLoading{"splash.loading", "Loading please wait...!"};
constexpr AdsSplash::Status kData{"splash.data", "Data manager initialize..."};
constexpr AdsSplash::Status kAtt{"splash.att", "Checking ATT..."};
constexpr AdsSplash::Status kAdmob{"splash.admob", "Admob initialize..."};
constexpr AdsSplash::Status kFirebaseInit{"splash.firebaseInit", "Firebase Manager initialize..."};
constexpr AdsSplash::Status kFirebaseRemote{"splash.firebaseRemote",
                                            "Firebase manager getting remote config..."};
constexpr AdsSplash::Status kMrec[] = {
    {"splash.mrec", "Checking... resource data..."},
    {"splash.mrecAgain", "Checking... resource data again..."},
    {"splash.mrecAgainAgain", "Checking... resource data again and again..."}};
constexpr AdsSplash::Status kInter[] = {
    {"splash.inter", "Checking... open world data..."},
    {"splash.interAgain", "Checking... open world data again..."},
    {"splash.interAgainAgain", "Checking... open world data again and again..."}};
// One name per attempt, read with the same index as kMrec and kInter, so the three arrays must
// keep the same length.
constexpr std::string_view kTiers[] = {"ftue_open_high", "ftue_open_medium", "ftue_open_all"};
constexpr AdsSplash::Status kAdsInit{"splash.adsInit", "Ads manager init..."};
constexpr AdsSplash::Status kLoadScene{"splash.loadScene", "Loading game scene..."};
constexpr AdsSplash::Status kSceneFailed{"splash.sceneFailed", "GAME SCENE - Couldn't be loaded!"};
constexpr AdsSplash::Status kActivate{"splash.activate", "Active game scene..."};
constexpr AdsSplash::Status kChooseYear{"splash.chooseYear", "Choose your birthday year!"};
constexpr AdsSplash::Status kThanks{"splash.thanks", "Thanks for choosing our game!"};
constexpr std::string_view kAutoCloseKey = "splash.autoClose";
constexpr std::string_view kAutoCloseText = "Auto close and show later in {0}s";
constexpr std::string_view kPlacement = "ftue_open";
/// The share of the countdown an accepted pick restarts it with.
constexpr float kPickedCountdown = 0.65f;

// Fills the first {0} only and returns a text without one unchanged: with "4" the auto-close text
// ends in "later in 4s".
std::string Replace(std::string text, std::string_view with) {
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, with);
  return text;
}

// Null without settings, so callers fall back to an empty unit list. The pointer refers into the
// settings object and must not outlive it.
const Ads::AdUnitId* PlatformIds() {
  Ads::AdsSettings* settings = Ads::AdsSettings::Instance();
  return settings ? &settings->AdmobIds(AdsManager::platform) : nullptr;
}

// An empty result also stands for missing settings; Start hides the consent notice on it.
std::string PrivacyPolicyUrl() {
  const Ads::AdsSettings* settings = Ads::AdsSettings::Instance();
  if (settings == nullptr) return {};
  return AdsManager::platform == Ads::DevicePlatform::Android ? settings->urlPrivacyPolicyANDROID
                                                              : settings->urlPrivacyPolicyIOS;
}

// Like the three helpers below, resolves the reference at the call, so an object that is unset or
// already destroyed is skipped.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* live = object.get()) live->SetActive(active);
}

void SetLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* live = label.get()) live->SetText(text);
}

void SetUsable(const engine::Ref<engine::ui::Button>& button, bool usable) {
  if (engine::ui::Button* live = button.get()) live->SetInteractable(usable);
}

void SetShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
  if (engine::ui::Button* live = button.get()) live->gameObject().SetActive(shown);
}

}  // namespace

void AdsSplash::Awake() {
  // References already set are kept; only empty ones are looked up among this object's own
  // components.
  if (!interAd) {
    if (auto* found = gameObject().GetComponent<Ads::AdmobInterstitial>()) interAd = *found;
  }
  if (!mrecAd) {
    if (auto* found = gameObject().GetComponent<Ads::AdmobMrec>()) mrecAd = *found;
  }
  // Zero counts as no year set. The picker then starts from the default, and the arrows step from
  // there.
  if (_yearSelected == 0) _yearSelected = YearPicker::DefaultYear();
}

void AdsSplash::Start() {
  SetActive(splashScreen, true);
  SetActive(actionScreen, false);
  SetProcess(0, 0);
  SetStatusText(kLoading);
  if (PrivacyPolicyUrl().empty()) SetActive(consentNotice, false);
  Wire();
  StartCoroutine(Boot());
}

void AdsSplash::Wire() {
  SetShown(yearConfirmButton, false);
  LabelYears();
  // No year is chosen until the player picks one.
  SetLabel(yearSelectContent, "- - - -");
  // The actions hold a reference instead of `this`, so a press that arrives after the screen is
  // destroyed does nothing.
  engine::Ref<AdsSplash> self(*this);
  auto call = [self](void (AdsSplash::*action)()) {
    return [self, action] {
      if (AdsSplash* live = self.get()) (live->*action)();
    };
  };
  if (auto* button = yearPrevButton.get()) button->onClick.Add(call(&AdsSplash::PrevYear));
  if (auto* button = yearNextButton.get()) button->onClick.Add(call(&AdsSplash::NextYear));
  if (auto* button = yearConfirmButton.get()) button->onClick.Add(call(&AdsSplash::Confirm));
  if (auto* button = privacyPolicyButton.get()) {
    button->onClick.Add([self] {
      if (AdsSplash* live = self.get())
        engine::Debug::Log(live->TAG + "Privacy policy: " + PrivacyPolicyUrl());
    });
  }
  if (auto* toggle = igreeToogle.get()) {
    // Cleared without notifying, so the starting state is not stored as the player's answer.
    toggle->SetIsOnWithoutNotify(false);
    toggle->onValueChanged.Add([self](bool on) {
      if (AdsSplash* live = self.get()) live->consentIsOn(on);
    });
  }
}

void AdsSplash::OnDestroy() {
  // The tween is registered under the slider, as SetProcess does, so it is ended by that same key.
  if (engine::ui::Slider* bar = processLoading.get()) engine::Tweens::Kill(engine::Ref<engine::Object>(*bar));
  if (Ads::AdmobInterstitial* inter = interAd.get()) inter->DestroyAd();
  if (Ads::AdmobMrec* mrec = mrecAd.get()) mrec->DestroyAd();
  AdsManager::InitBanner();
}

// Moves the bar to `value` over `durationTime` seconds, or at once for zero or less. The work is
// queued for the main thread and holds only the slider, so it can run after this object is gone.
void AdsSplash::SetProcess(float value, float durationTime) {
  engine::Ref<engine::ui::Slider> bar = processLoading;
  MainThreadDispatcher::Enqueue([bar, value, durationTime] {
    engine::ui::Slider* live = bar.get();
    if (live == nullptr) return;
    const engine::Ref<engine::Object> target(*live);
    // A step often begins while the last movement is still running; without this two tweens would
    // pull the bar to different values.
    engine::Tweens::Kill(target);
    if (durationTime <= 0) {
      live->SetValue(value);
      return;
    }
    engine::Tweens::To([bar] { return bar ? bar->value() : 0.0f; },
                       [bar](float v) {
                         if (bar) bar->SetValue(v);
                       },
                       value, durationTime)
        .SetTarget(target);
  });
}

void AdsSplash::SetStatusText(const Status& status) {
  SetStatusText(std::string(status.text), engine::Localization::Get(status.key));
}

void AdsSplash::SetStatusText(std::string text, std::string shown) {
  {
    // Logged at the call, so the log keeps the order of the steps; the label follows on the main thread.
    std::lock_guard lock(statusMutex_);
    // AutoClose sends the same text on many frames in a row; only a changed text reaches the log.
    if (text != statusLogged_) {
      statusLogged_ = text;
      engine::Debug::Log(TAG + text);
    }
  }
  engine::Ref<AdsSplash> self(*this);
  MainThreadDispatcher::Enqueue([self, shown = std::move(shown)] {
    AdsSplash* live = self.get();
    if (live == nullptr) return;
    engine::ui::Text* label = live->textStatus.get();
    // An inactive label is left alone, so texts sent while the splash screen is hidden behind the
    // picker are logged but not drawn if the label belongs to that screen.
    if (label == nullptr || !label->gameObject().activeInHierarchy()) return;
    live->statusShown_ = live->isToUpperCase ? StringExtend::ToUpper(shown) : shown;
    label->SetText(live->statusShown_);
  });
}

// Without a loaded profile the answer is false and ads stay on.
bool AdsSplash::AdsOff() {
  const Base::UserData* profile = DataManager::UserData.get();
  return profile != nullptr && (profile->isVIP() || profile->isRemovedAds());
}

// Both must agree: the profile allows ads, and the stored count passes the check against the game
// configuration.
bool AdsSplash::isShowInterstitial() const {
  return !AdsOff() && SplashPrefs::isShowInterstitial(DataManager::GameConfig.get());
}

bool AdsSplash::isShowBanner() {
  return SplashPrefs::isShowBanner();
}

bool AdsSplash::consentIsOn() {
  return SplashPrefs::consentIsOn();
}

void AdsSplash::consentIsOn(bool on) {
  SplashPrefs::consentIsOn(on);
  // Set without notifying, because the toggle's listener calls this method and would otherwise
  // come back into it.
  if (engine::ui::Toggle* toggle = igreeToogle.get()) toggle->SetIsOnWithoutNotify(on);
}

bool AdsSplash::pickerShown() const {
  const engine::GameObject* action = actionScreen.get();
  return action != nullptr && action->activeInHierarchy();
}

// The mark is set only when `inner` runs to its end; a routine stopped on the way never leaves
// one.
engine::Routine AdsSplash::Flagged(engine::Routine inner, std::uint64_t step) {
  co_await inner;
  stepsDone_.insert(step);
}

// Runs `routine` as a coroutine of its own and waits for its mark or the deadline, whichever comes
// first, so a service that never answers cannot hold up the start. The wait uses unscaled time and
// therefore also ends while the game's time scale is 0.
engine::Routine AdsSplash::Bounded(engine::Routine routine, float seconds, std::string_view what) {
  // A fresh number per call keeps the mark of one step from being taken for another's.
  const std::uint64_t step = ++steps_;
  const engine::RoutineHandle handle = StartCoroutine(Flagged(std::move(routine), step));
  const double until = engine::Time::unscaledTime() + seconds;
  while (!stepsDone_.contains(step) && engine::Time::unscaledTime() < until) co_await engine::NextFrame{};
  // Erasing both tests for the mark and removes it. A step that ends on the very frame of the
  // deadline still counts as done.
  if (stepsDone_.erase(step) > 0) co_return;
  StopCoroutine(handle);
  engine::Debug::LogWarning(TAG + std::string(what) + " did not end within " +
                            engine::ui::Format::Number(seconds, "#0.0") + " s: going on");
}

engine::Routine AdsSplash::InitAdmob() {
  sdk::Services* services = sdk::Services::TryGet();
  if (services == nullptr) co_return;
  // The answer may come on any thread, after this routine stopped waiting.
  auto done = std::make_shared<std::atomic<bool>>(false);
  // The callback gets copies of the flag and the tag, so it never touches this object.
  const std::string tag = TAG;
  services->mobileAds().Initialize([done, tag](const sdk::ads::InitializationStatus& status) {
    engine::Debug::Log(tag + "Initialize: DONE " + status.description);
    done->store(true);
  });
  // Going past the deadline is no error: Boot carries on without the answer.
  const double until = engine::Time::time() + kAdmobInitWait;
  while (!done->load() && engine::Time::time() < until) co_await engine::NextFrame{};
}

std::vector<std::string> AdsSplash::OpenUnits(const std::vector<std::string>& builtIn,
                                              const std::string& remote, std::string_view what,
                                              float timeOut) const {
  std::vector<std::string> units = builtIn;
  // The remote unit goes in front and the built-in ones stay as fallbacks: {A, B} with remote R
  // gives {R, A, B}. The list is empty when neither source has a unit.
  if (!remote.empty()) units.insert(units.begin(), remote);
  const std::string first = units.empty() ? "none" : StringExtend::Redact(units.front());
  engine::Debug::LogWarning(TAG + std::string(what) + engine::ui::Format::Number(timeOut, "#0.0") +
                            (remote.empty() ? " --> BUILD-IN " : " --> REMOTE ") + first);
  return units;
}

engine::Routine AdsSplash::Boot() {
  SetProcess(0.25f, timeOutLoadAd);
  SetStatusText(kData);
  co_await Bounded(DataManager::DOLoad(), kServiceWait, "Data manager");
  SetStatusText(kAtt);
  co_await Bounded(Ads::ATTHelper::DOCheckATT(), kServiceWait, "ATT");
  SetStatusText(kAdmob);
  co_await InitAdmob();

  // Read only after DOLoad has ended or run out of time; either may still be null and is tested
  // below. The shared pointers keep both objects alive across the waits.
  const std::shared_ptr<Base::UserData> profile = DataManager::UserData;
  const std::shared_ptr<Base::GameConfig> config = DataManager::GameConfig;
  SetStatusText(kFirebaseInit);
  co_await Bounded(FirebaseRemote::Init(), kServiceWait, "Firebase init");
  SetStatusText(kFirebaseRemote);
  co_await Bounded(FirebaseRemote::Get(), kServiceWait, "Firebase remote config");

  float timeOut = timeOutLoadAd;
  // A positive configured wait replaces the built-in one, and an adInterstitial of 0 doubles the
  // result: 6 s from the configuration becomes 12 s.
  if (config && config->timeToWaitOpenAd() > 0) timeOut = config->timeToWaitOpenAd();
  if (profile && profile->adInterstitial() == 0) timeOut *= 2;

  // No ad is requested on this path; the bar just moves on for half the timeout before the scene
  // step.
  if (AdsOff()) {
    SetProcess(0.75f, timeOut / 2);
    co_await engine::WaitForSeconds{timeOut / 2};
    co_await GameSceneStep();
    co_return;
  }
  if (!isShowBanner()) {
    co_await engine::WaitForSeconds{0.25f};
  } else {
    co_await LoadMrec(timeOut);
  }
  // The picker is shown only together with a rectangle that is ready; without one the player is
  // never asked for a year here.
  if (Ads::AdmobMrec* mrec = mrecAd.get(); mrec != nullptr && mrec->isCanShowAd()) {
    ShowPicker(true);
    co_await engine::WaitForSeconds{0.25f};
    // Started without waiting, so the interstitial loads while the countdown runs. The branch
    // below has no picker to fill the time and waits for the load.
    if (isShowInterstitial()) StartCoroutine(InterstitialPreload(timeOut));
    mrec->ShowAd();
    FirebaseManager::LogEvent("year_confirm_show");
    co_await AutoClose(autoCloseTime);
  } else if (isShowInterstitial()) {
    co_await InterstitialPreload(timeOut);
    co_await GameSceneStep();
  } else {
    SetProcess(0.75f, timeOut / 2);
    co_await engine::WaitForSeconds{timeOut / 2};
    co_await GameSceneStep();
  }
}

// Tries up to three tiers with the same list of units. Each attempt gets the full timeout, so with
// `timeOut` 5 the waits can add up to about 15 s plus a quarter second after each.
engine::Routine AdsSplash::LoadMrec(float timeOut) {
  const Ads::AdUnitId* ids = PlatformIds();
  const Base::GameConfig* config = DataManager::GameConfig.get();
  std::vector<std::string> units = OpenUnits(ids ? ids->mrecOpenIds : std::vector<std::string>{},
                                             config ? config->adMrecOpenUnitId : std::string{},
                                             "Mrec is start loading timeOut: ", timeOut);
  SetProcess(0.5f, timeOut);
  AdsManager::IsShowBannerRectangleRequest = false;
  Ads::AdmobMrec* mrec = mrecAd.get();
  if (mrec == nullptr) co_return;
  mrec->InitAd(std::move(units));
  for (std::size_t tier = 0; tier < std::size(kTiers); ++tier) {
    SetStatusText(kMrec[tier]);
    // Reset so the answer to the previous tier cannot be read as the answer to this one.
    loadResult_ = AdEvent::None;
    engine::Routine load = LoadMrecTier(std::string(kTiers[tier]), timeOut);
    co_await load;
    co_await engine::WaitForSeconds{0.25f};
    // Only LoadNotAvaiable leads to the next tier; a loaded ad, another failure or no answer at
    // all ends the attempts.
    if (loadResult_ != AdEvent::LoadNotAvaiable) co_return;
  }
}

engine::Routine AdsSplash::LoadMrecTier(std::string tier, float timeOut) {
  Ads::AdmobMrec* mrec = mrecAd.get();
  if (mrec == nullptr) co_return;
  engine::Ref<AdsSplash> self(*this);
  // The answer may arrive after this object is destroyed: the reference is checked before writing,
  // and the tag is copied for the log.
  Ads::AdmobMrec::Result answered = [self, tag = TAG](const std::shared_ptr<sdk::ads::BannerView>&,
                                                      AdEvent event) {
    if (AdsSplash* live = self.get()) live->loadResult_ = event;
    engine::Debug::LogWarning(tag + "Mrec is " + StringExtend::ToUpper(Ads::Name(event)) + "...");
  };
  engine::Routine load =
      mrec->IELoadAd(std::move(answered), "", std::string(kPlacement), std::move(tier), timeOut);
  co_await load;
}

// Like LoadMrec, but passes one unit per attempt instead of handing over the whole list. It is
// awaited by Boot or runs beside the countdown.
engine::Routine AdsSplash::InterstitialPreload(float timeOut) {
  const Ads::AdUnitId* ids = PlatformIds();
  const Base::GameConfig* config = DataManager::GameConfig.get();
  const std::vector<std::string> units = OpenUnits(ids ? ids->interOpenIds : std::vector<std::string>{},
                                                   config ? config->adInterOpenUnitId : std::string{},
                                                   "Interstitial start loading with timeOut: ", timeOut);
  SetProcess(0.75f, timeOut);
  // No unit at all: nothing to load, and no index to read.
  if (units.empty() || !interAd) co_return;
  std::size_t index = 0;
  for (std::size_t tier = 0; tier < std::size(kTiers); ++tier) {
    SetStatusText(kInter[tier]);
    loadResult_ = AdEvent::None;
    engine::Routine load = LoadInterstitialTier(units[index], std::string(kTiers[tier]), timeOut);
    co_await load;
    co_await engine::WaitForSeconds{0.25f};
    if (loadResult_ != AdEvent::LoadNotAvaiable) co_return;
    // Wraps around the list: two units are tried as 0, 1, 0, and a single one is tried three
    // times.
    index = (index + 1) % units.size();
  }
}

engine::Routine AdsSplash::LoadInterstitialTier(std::string unit, std::string tier, float timeOut) {
  Ads::AdmobInterstitial* inter = interAd.get();
  if (inter == nullptr) co_return;
  engine::Ref<AdsSplash> self(*this);
  // Writes only the event to loadResult_, which InterstitialPreload reads once this load has
  // ended.
  Ads::AdCallback answered = [self, tag = TAG](AdEvent event, Ads::AdType) {
    if (AdsSplash* live = self.get()) live->loadResult_ = event;
    engine::Debug::LogWarning(tag + "Interstitial is " + StringExtend::ToUpper(Ads::Name(event)) + "...");
  };
  engine::Routine load =
      inter->LoadAd(std::move(answered), std::move(unit), std::string(kPlacement), std::move(tier), timeOut);
  co_await load;
}

void AdsSplash::ShowPicker(bool shown) {
  // The two screens are always switched together, so one replaces the other.
  SetActive(splashScreen, !shown);
  SetActive(actionScreen, shown);
}

// The arrows carry the years they lead to: with 2000 selected they read 1999 and 2001.
void AdsSplash::LabelYears() {
  SetLabel(yearPrevButtonContent, std::to_string(_yearSelected - 1));
  SetLabel(yearNextButtonContent, std::to_string(_yearSelected + 1));
  SetLabel(yearSelectContent, std::to_string(_yearSelected));
}

void AdsSplash::PrevYear() {
  ChooseYear(_yearSelected - 1);
  // Pressing an arrow also turns the consent on and stores it, even when the year itself is
  // refused.
  consentIsOn(true);
}

void AdsSplash::NextYear() {
  ChooseYear(_yearSelected + 1);
  consentIsOn(true);
}

// Judges the age that `year` would give. An accepted year becomes the selection and restarts the
// countdown; a refused one leaves the selection and labels as they were and disables the arrow
// that leads further the same way.
void AdsSplash::ChooseYear(std::int32_t year) {
  const std::int32_t age = YearPicker::CurrentYear() - year;
  // Stored before the verdict, so a refused pick counts too: Confirm and AutoClose test this age,
  // not the selected year.
  tempAge = age;
  switch (YearPicker::Judge(age)) {
    case YearPicker::Verdict::Accepted:
      SetUsable(yearPrevButton, true);
      SetUsable(yearNextButton, true);
      engine::Debug::Log(TAG + "Age Select " + std::to_string(age));
      _yearSelected = year;
      LabelYears();
      // Ends the old countdown, since two of them would both reach GameSceneStep. An interstitial
      // preload still running on this object stops as well.
      StopAllCoroutines();
      // A countdown of 20 s starts again at 13 s after an accepted pick.
      StartCoroutine(AutoClose(kPickedCountdown * autoCloseTime));
      return;
    case YearPicker::Verdict::TooYoung:
      engine::Debug::LogError(TAG + "Age Select too small " + std::to_string(age));
      SetUsable(yearPrevButton, true);
      SetUsable(yearNextButton, false);
      break;
    case YearPicker::Verdict::TooOld:
      engine::Debug::LogError(TAG + "Age Select too old " + std::to_string(age));
      SetUsable(yearPrevButton, false);
      SetUsable(yearNextButton, true);
      break;
  }
  SetShown(yearConfirmButton, false);
}

void AdsSplash::Confirm() {
  SetShown(yearConfirmButton, false);
  // With tempAge still 0 the press is logged and the game goes on, but no year is stored.
  if (tempAge == 0) {
    FirebaseManager::LogEvent("year_confirm_click_none");
  } else if (!YearPicker::ConfirmOffered(tempAge)) {
    // The button is hidden for such a pick; a press that still arrives confirms nothing.
    engine::Debug::LogWarning(TAG + "Age Select " + std::to_string(tempAge) + " cannot be confirmed");
    return;
  } else {
    FirebaseManager::LogEvent("year_confirm_click", {{"age", _yearSelected}});
    SplashPrefs::ConfirmYear(_yearSelected);
  }
  // The countdown has to stop first, or it would run GameSceneStep a second time.
  StopAllCoroutines();
  StartCoroutine(GameSceneStep());
}

// Counts down in game time and ends in GameSceneStep. With 12 s it shows the thanks until 10 s
// remain, asks for the year until 5 s remain, then counts the seconds; the confirm button can
// appear only in that last stretch.
engine::Routine AdsSplash::AutoClose(float duration) {
  engine::Debug::Log(TAG + "DOAutoCloseAndLoadGame");
  co_await engine::WaitForSeconds{0.25f};
  float elapsed = 0;
  while (elapsed < duration) {
    co_await engine::NextFrame{};
    elapsed += engine::Time::deltaTime();
    const float remaining = duration - elapsed;
    if (remaining <= 5) {
      // The last frame can overshoot the duration; the clamp shows 0 then instead of a negative
      // number.
      const std::string seconds = engine::ui::Format::Number(std::max(remaining, 0.0f), "#0");
      SetStatusText(Replace(std::string(kAutoCloseText), seconds),
                    Replace(engine::Localization::Get(kAutoCloseKey), seconds));
      if (YearPicker::ConfirmOffered(tempAge)) SetShown(yearConfirmButton, true);
    } else if (remaining <= 10) {
      SetStatusText(kChooseYear);
    } else {
      SetStatusText(kThanks);
    }
  }
  SetStatusText(kThanks);
  co_await engine::WaitForSeconds{0.25f};
  // Logged only when the countdown ran out without any pick.
  if (tempAge == 0) FirebaseManager::LogEvent("year_confirm_auto_close");
  co_await GameSceneStep();
}

// The last step of every path: removes the rectangle, starts the ads manager, loads the scene
// without activating it, shows an interstitial if one is ready and then lets the scene in. Loading
// first means the scene is usually waiting by the time the ad closes.
engine::Routine AdsSplash::GameSceneStep() {
  if (Ads::AdmobMrec* mrec = mrecAd.get()) mrec->DestroyAd();
  engine::Debug::Log(TAG + "DOLoadGameScene");
  ShowPicker(false);
  SetProcess(0.85f, 0.5f);
  SetStatusText(kAdsInit);
  FirebaseManager::LogEvent("ad_manganger_init");
  co_await Bounded(AdsManager::DOInit(false), kAdsInitWait, "Ads manager init");
  co_await engine::EndOfFrame{};

  SetProcess(0.9f, 0.5f);
  SetStatusText(kLoadScene);
  FirebaseManager::LogEvent("load_scene_game");
  engine::SceneManager& scenes = engine::SceneManager::Get();
  std::string target = loadSceneName;
  // The name wins over the index, which is used only when the name is empty and the index lies
  // within the list. Otherwise the target stays empty and the step fails below.
  if (target.empty() && loadSceneIndex >= 0 &&
      static_cast<std::size_t>(loadSceneIndex) < scenes.sceneList().size()) {
    target = scenes.sceneList()[static_cast<std::size_t>(loadSceneIndex)];
  }
  std::shared_ptr<engine::AsyncOperation> load =
      target.empty() ? nullptr : scenes.LoadSceneAsync(target, loadMode);
  if (!load) {
    SetStatusText(kSceneFailed);
    engine::Debug::LogError(TAG + "GAME SCENE '" + target +
                            "' is not among the scenes built into the game, so it cannot be loaded");
    // Nothing retries from here: the screen stays up with the failure text.
    co_return;
  }
  // Holds the loaded scene back, so it does not start under the ad.
  load->allowSceneActivation = false;
  double until = engine::Time::unscaledTime() + kSceneWait;
  // A progress of 0.9 counts as loaded and waiting for activation. After kSceneWait the step goes
  // on even if that was not reached.
  while (load->progress() < 0.9f && engine::Time::unscaledTime() < until)
    co_await engine::WaitForSecondsRealtime{0.125f};

  Ads::AdmobInterstitial* inter = interAd.get();
  // The cap is read again here: the rectangle's path preloads too, and a count may have changed since.
  const bool canShow = inter != nullptr && inter->isCanShowAd() && isShowInterstitial();
  engine::Debug::Log(TAG + "Interstitial try show IsCanShowAd " + (canShow ? "True" : "False"));
  if (canShow) {
    loadResult_ = AdEvent::None;
    engine::Ref<AdsSplash> self(*this);
    Ads::AdCallback answered = [self](AdEvent event, Ads::AdType) {
      if (AdsSplash* live = self.get()) live->loadResult_ = event;
      // Outside the check for a live object, so a shown ad is counted even if the splash is
      // already gone.
      if (event == AdEvent::ShowSuccess) SplashPrefs::CountInterstitialShown();
    };
    // Bounded, so an ad that never reports its end cannot keep the player out of the game.
    engine::Routine show =
        Bounded(inter->ShowAd(std::move(answered), std::string(kPlacement), "ftue_try_show", 0), kAdShowWait,
                "Start-up interstitial");
    co_await show;
    co_await engine::WaitForSecondsRealtime{0.125f};
    engine::Debug::Log(TAG + "Interstitial timeOut --> try show: " + Ads::Name(loadResult_));
  }

  SetProcess(1, 0.5f);
  SetStatusText(kActivate);
  load->allowSceneActivation = true;
  // The deadline is set anew, so time spent loading or in the ad does not shorten the wait for
  // activation.
  until = engine::Time::unscaledTime() + kSceneWait;
  while (!load->isDone() && engine::Time::unscaledTime() < until)
    co_await engine::WaitForSecondsRealtime{0.125f};
  // Looked up by name after the wait; if the scene is not found, the active scene stays as it is.
  if (engine::Scene* loaded = scenes.GetSceneByName(target)) scenes.SetActiveScene(*loaded);
}

}  // namespace Base
