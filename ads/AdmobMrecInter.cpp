/*
 * Runs one full-screen showing, from CheckToShow to the caller's answer, as a chain of coroutines:
 * Show fades the panel in and gets a rectangle ready, Countdown reveals the close button, and
 * Closing takes everything down and reports. showing_ turns away a second request, closing_ a
 * second close, and countedDown_ picks the outcome. Panel parts may be missing, so the helpers
 * that touch them check first.
 */
#include "ads/AdmobMrecInter.h"

#include <cmath>
#include <utility>

#include "ads/AdLayer.h"
#include "ads/AdsManager.h"
#include "engine/app/Time.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBind.h"

namespace Base::Ads {

void AdmobMrecInter::Start() {
  if (content) content->gameObject().SetActive(false);
  SetCloseShown(false);
  if (closeButton) closeClicked_ = closeButton->onClick.Add([this] { Close(); });
}

void AdmobMrecInter::OnDestroy() {
  // Only a panel built by BindPanel is destroyed here; one bound by scene assembly is left alone.
  if (builtPanel_) engine::Destroy(*builtPanel_);
  AdmobMrec::OnDestroy();
}

void AdmobMrecInter::BindPanel() {
  if (content) return;
  engine::GameObject* panel = LoadOnRootCanvas("AdmobMrecInter");
  if (panel == nullptr) return;
  builtPanel_ = panel;
  content = panel->GetComponent<engine::ui::CanvasGroup>();
  timeEnableCloseStatus = &engine::ui::UiBind::Find<engine::ui::Text>(*panel, "Status");
  closeButton = &engine::ui::UiBind::Find<engine::ui::Button>(*panel, "BtnClose");
  closeClicked_ = closeButton->onClick.Add([this] { Close(); });
  content->gameObject().SetActive(false);
}

void AdmobMrecInter::CheckToShow(AdCallback onSuccess, std::string placement, std::string item,
                                 int timeClose) {
  if (showing_) {
    if (onSuccess) onSuccess(AdEvent::ShowNotAvailable, adType);
    return;
  }
  placementName = std::move(placement);
  itemName = std::move(item);
  timeEnableClose = timeClose;
  // Comes before the label and button calls below, which do nothing while those parts are unbound.
  BindPanel();
  SetLabel("AD is loading...");
  SetCloseShown(false);
  onShowSuccess_ = std::move(onSuccess);
  showing_ = true;
  countedDown_ = false;
  StartCoroutine(Show());
}

engine::Routine AdmobMrecInter::Show() {
  if (content) {
    content->gameObject().SetActive(true);
    content->alpha = 0;
    StartCoroutine(Fade(1, 0.25f));
  }
  // A ready rectangle waits out the 0.25-second fade; otherwise the load, given 5 seconds, runs
  // alongside it and its outcome is read from isCanShowAd below.
  if (isCanShowAd())
    co_await engine::WaitForSecondsRealtime{0.25f};
  else
    co_await IELoadAd(nullptr, "", placementName, itemName, 5);
  if (!isCanShowAd()) {
    // Nothing loaded: the caller hears so instead of a countdown over an empty panel.
    if (content) content->gameObject().SetActive(false);
    // Cleared before the callback, which may call CheckToShow again.
    showing_ = false;
    if (AdCallback caller = std::exchange(onShowSuccess_, {})) caller(AdEvent::ShowNotAvailable, adType);
    co_return;
  }
  ShowAdAndCountdownToClose();
  TakePause();
}

void AdmobMrecInter::ShowAdAndCountdownToClose() {
  SetLabel("AD is loading...");
  ShowAd();
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = StartCoroutine(Countdown(timeEnableClose));
}

engine::Routine AdmobMrecInter::Countdown(int seconds) {
  // Real time: the game is paused while the rectangle covers it.
  const double end = engine::Time::unscaledTime() + seconds;
  for (double left = seconds; left > 0; left = end - engine::Time::unscaledTime()) {
    // Rounded up: 4.2 seconds left reads as 5, while 0.9 gives 1 and so already shows the thanks.
    // Zero or negative `seconds` skip the loop.
    const int n = static_cast<int>(std::ceil(left));
    SetLabel(n > 1 ? std::to_string(n) + " seconds remaining" : "Thanks for watching");
    co_await engine::NextFrame{};
  }
  // Cleared so that Closing does not stop this very routine when Close is called below.
  countdown_ = {};
  SetLabel("Thanks for watching");
  status(AdEvent::ShowSuccess);
  countedDown_ = true;
  SetCloseShown(true);
  if (!closeButton) Close();  // no one could press it
}

void AdmobMrecInter::Close() {
  if (!showing_ || closing_) return;
  closing_ = true;
  StartCoroutine(Closing());
}

engine::Routine AdmobMrecInter::Closing() {
  if (countdown_) StopCoroutine(std::exchange(countdown_, {}));
  HideAd();
  co_await Fade(0, 0.125f);
  ReleasePause();
  if (content) content->gameObject().SetActive(false);
  // The flags are reset before the caller hears, so it may start the next showing; countedDown_ is
  // read before that call because CheckToShow resets it.
  showing_ = closing_ = false;
  const AdEvent outcome = countedDown_ ? AdEvent::ShowSuccess : AdEvent::Close;
  if (AdCallback caller = std::exchange(onShowSuccess_, {})) caller(outcome, adType);
}

engine::Routine AdmobMrecInter::Fade(float to, float seconds) {
  if (!content) co_return;
  const float from = content->alpha;
  const double start = engine::Time::unscaledTime();
  for (double t = 0; t < seconds; t = engine::Time::unscaledTime() - start) {
    if (!content) co_return;
    // Fading from 0 to 1 in 0.25 seconds, 0.1 seconds in gives 0 + 1 * 0.4 = 0.4.
    content->alpha = from + (to - from) * static_cast<float>(t / seconds);
    co_await engine::NextFrame{};
  }
  // The loop ends without writing the target itself, so it is set exactly here.
  if (content) content->alpha = to;
}

void AdmobMrecInter::SetLabel(const std::string& text) {
  if (timeEnableCloseStatus) timeEnableCloseStatus->SetText(text);
}

void AdmobMrecInter::SetCloseShown(bool shown) {
  if (closeButton) closeButton->gameObject().SetActive(shown);
}

}  // namespace Base::Ads
