/*
 * Drives the consent service and keeps a button and a label in step with it. GatherConsent
 * refreshes the information and goes on to LoadForm only if ads still cannot be requested, while
 * ShowPrivacyOptionsForm goes there directly. Both wrap the caller's completion in WithPopup, so
 * LoadForm passes its result on unwrapped and a message is shown once. Without the service the
 * completion gets an error at once.
 */
#include "ads/AdmobConsentController.h"

#include <utility>

#include "engine/log/Debug.h"
#include "sdk/Services.h"

namespace Base::Ads {
namespace {

sdk::consent::ConsentInformation* Consent() {
  sdk::Services* services = sdk::Services::TryGet();
  return services ? &services->consent() : nullptr;
}

}  // namespace

bool AdmobConsentController::CanRequestAds() {
  const sdk::consent::ConsentInformation* consent = Consent();
  return consent != nullptr && consent->CanRequestAds();
}

AdmobConsentController::Completion AdmobConsentController::WithPopup(Completion onComplete) {
  engine::Ref<AdmobConsentController> self(*this);
  return [self, onComplete = std::move(onComplete)](const std::optional<std::string>& error) {
    // The caller hears the result even when this component has gone; only the label depends on it.
    if (onComplete) onComplete(error);
    if (AdmobConsentController* live = self.get()) live->UpdateErrorPopup(error);
  };
}

void AdmobConsentController::GatherConsent(Completion onComplete) {
  engine::Debug::Log("Gathering consent.");
  Completion done = WithPopup(std::move(onComplete));
  sdk::consent::ConsentInformation* consent = Consent();
  if (consent == nullptr) {
    done(std::string("consent service unavailable"));
    return;
  }
  sdk::consent::ConsentRequest request;
  request.tagForUnderAgeOfConsent = false;
  request.debugGeographyEnabled = false;
  request.testDeviceHashedIds = _testDeviceIds;
  engine::Ref<AdmobConsentController> self(*this);
  consent->Update(request, [self, done](const std::optional<std::string>& error) {
    AdmobConsentController* live = self.get();
    // Comes before the error check, so the button follows the consent status after a failed
    // refresh too.
    if (live) live->UpdatePrivacyButton();
    if (error) {
      done(error);
      return;
    }
    // A component that has gone cannot load the form, so the completion is ended here, without an
    // error.
    if (CanRequestAds() || live == nullptr) {
      done(std::nullopt);
      return;
    }
    live->LoadForm(done);
  });
}

void AdmobConsentController::ShowPrivacyOptionsForm(Completion onComplete) {
  LoadForm(WithPopup(std::move(onComplete)));
}

void AdmobConsentController::LoadForm(Completion done) {
  sdk::consent::ConsentInformation* consent = Consent();
  if (consent == nullptr) {
    done(std::string("consent service unavailable"));
    return;
  }
  engine::Ref<AdmobConsentController> self(*this);
  consent->LoadForm([self, done](const std::optional<std::string>& error) {
    if (AdmobConsentController* live = self.get()) live->UpdatePrivacyButton();
    done(error);
  });
}

void AdmobConsentController::ResetConsentInformation() {
  if (sdk::consent::ConsentInformation* consent = Consent()) consent->Reset();
  UpdatePrivacyButton();
}

void AdmobConsentController::UpdatePrivacyButton() {
  engine::ui::Button* button = privacyButton.get();
  if (button == nullptr) return;
  const sdk::consent::ConsentInformation* consent = Consent();
  // A missing service disables the button instead of leaving it in its last state.
  button->SetInteractable(consent != nullptr && consent->status() == sdk::consent::ConsentStatus::Required);
}

void AdmobConsentController::UpdateErrorPopup(const std::optional<std::string>& message) {
  // A success, or an empty message, leaves the label's text as it is.
  if (!message || message->empty()) return;
  if (engine::ui::Text* label = _errorText.get()) label->SetText(*message);
}

}  // namespace Base::Ads
