/*
 * Runs the rating popup and the review request behind it. Submit starts the RequestReview routine
 * and stores the rated flag without waiting for it; the routine later reports through onDone,
 * which opens the store page on failure and hides the popup either way. Each path through the
 * routine calls onDone exactly once, and the popup relies on that to close after Submit.
 */
#include "frontend/UIRate.h"

#include "ads/AdsManager.h"
#include "core/Constant.h"
#include "data/save/AppSettings.h"
#include "engine/log/Debug.h"
#include "engine/storage/Prefs.h"
#include "sdk/Services.h"

namespace Base::Brimwood {
namespace {

const char* Flag(bool value) {
  return value ? "True" : "False";
}

}  // namespace

std::string UIRate::androidAppId() {
  return AppSettings::Get().id;
}

std::string UIRate::StorePageUrl() {
  return "https://play.google.com/store/apps/details?id=" + androidAppId();
}

void UIRate::OnEnable() {
  if (submitButton) submit_ = submitButton->onClick.Add([this] { Submit(); });
  if (closeButton) close_ = closeButton->onClick.Add([this] { Close(); });
  if (UIAnim)
    status_ = UIAnim->OnAnimStatusChanged.Add([this](UIAnimStatus status) { DisableMrecBanner(status); });
}

void UIRate::OnDisable() {
  submit_.Disconnect();
  close_.Disconnect();
  status_.Disconnect();
}

void UIRate::DisableMrecBanner(UIAnimStatus status) {
  if (status == UIAnimStatus::IsShow) Ads::AdsManager::HideMrec(false);
}

void UIRate::Submit() {
  // The review can outlast the popup, so the callback holds a Ref and tests it before hiding.
  // Opening the store page needs no popup and is done regardless.
  engine::Ref<UIRate> self(*this);
  StartCoroutine(RequestReview([self](bool success) {
    if (!success) {
      if (sdk::Services* services = sdk::Services::TryGet()) services->review().OpenStorePage(StorePageUrl());
    }
    if (self && self->UIAnim) self->UIAnim->Hide();
  }));
  // Set whatever the review's outcome, so a failed request also counts as rated.
  engine::Prefs::SetInt(std::string(Constant::IS_RATED), 1);
  (void)engine::Prefs::Save();  // a failure is logged, and the flag goes out with the next save
}

void UIRate::Close() {
  if (UIAnim) UIAnim->Hide();
}

engine::Routine UIRate::RequestReview(std::function<void(bool)> onDone) {
  co_await engine::NextFrame{};
  sdk::Services* services = sdk::Services::TryGet();
  if (services == nullptr) {
    engine::Debug::LogError("Handle error when loading review prompt");
    onDone(false);
    co_return;
  }
  const sdk::Task<sdk::review::ReviewInfo> request = services->review().RequestReviewFlow({});
  while (!request.IsFinished()) co_await engine::NextFrame{};
  // A finished request may still have failed or carry no result; both are ruled out here because
  // the launch below dereferences the result.
  if (!request.IsCompleted() || !request.result()) {
    engine::Debug::LogError("Handle error when loading review prompt");
    onDone(false);
    co_return;
  }
  const sdk::Task<> flow = services->review().LaunchReviewFlow(*request.result(), {});
  while (!flow.IsFinished()) co_await engine::NextFrame{};
  // Finished covers failure too, so only a completed flow counts as success.
  const bool success = flow.IsCompleted();
  // The code stays 0 unless the flow faulted and lists an error, which keeps front() off an empty
  // list.
  const int code = flow.IsFaulted() && !flow.errors().empty() ? flow.errors().front().code : 0;
  engine::Debug::Log(std::string("LaunchReviewFlow: ") + Flag(success) + " " + Flag(flow.IsFinished()) + " " +
                     sdk::review::ReviewErrorName(code));
  onDone(success);
}

}  // namespace Base::Brimwood
