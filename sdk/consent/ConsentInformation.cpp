/*
 * Holds the consent status in one atomic that scripted Update and LoadForm outcomes change and
 * CanRequestAds reads. The change happens inside the delivered callback, not at the call, so the
 * old status stands until delivery. Both methods report through done: no value on success, the
 * message on failure.
 */
#include "sdk/consent/ConsentInformation.h"

namespace sdk::consent {

std::string_view ConsentStatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown:
      return "Unknown";
    case ConsentStatus::Required:
      return "Required";
    case ConsentStatus::NotRequired:
      return "NotRequired";
    case ConsentStatus::Obtained:
      return "Obtained";
  }
  return "Unknown";
}

ConsentInformation::ConsentInformation(ServiceContext& context)
    : StandIn("consent", context,
              {{"Update", Delivery::MainNextFrame}, {"LoadForm", Delivery::MainNextFrame}}) {}

bool ConsentInformation::CanRequestAds() const {
  const ConsentStatus now = status();
  return now == ConsentStatus::Obtained || now == ConsentStatus::NotRequired;
}

void ConsentInformation::Update(const ConsentRequest& request, ConsentCallback done) {
  Record("Update", {{"tagForUnderAgeOfConsent", request.tagForUnderAgeOfConsent},
                    {"debugGeographyEnabled", request.debugGeographyEnabled},
                    {"testDevices", request.testDeviceHashedIds.size()}});
  const Outcome outcome = script("Update").Next();
  // A cancel never calls done, so a caller must not count on an answer.
  if (outcome.result == Outcome::Result::Canceled) return;
  Deliver("Update", outcome, [this, outcome, done = std::move(done)] {
    if (outcome.result == Outcome::Result::Failure) {
      if (done) done(outcome.message);
      return;
    }
    // A success carries the new status in its code, unless the code is kKeepStatus. It is stored
    // before done runs, so CanRequestAds is up to date inside the callback.
    if (outcome.code != kKeepStatus) status_.store(static_cast<ConsentStatus>(outcome.code));
    if (done) done(std::nullopt);
  });
}

void ConsentInformation::LoadForm(ConsentCallback done) {
  Record("LoadForm");
  const Outcome outcome = script("LoadForm").Next();
  if (outcome.result == Outcome::Result::Canceled) return;
  Deliver("LoadForm", outcome, [this, outcome, done = std::move(done)] {
    if (outcome.result == Outcome::Result::Failure) {
      if (done) done(outcome.message);
      return;
    }
    // Only Required turns into Obtained. Unknown stays Unknown, so loading a form before an Update
    // does not allow ads.
    if (status() == ConsentStatus::Required) status_.store(ConsentStatus::Obtained);
    if (done) done(std::nullopt);
  });
}

void ConsentInformation::Reset() {
  Record("Reset");
  status_.store(ConsentStatus::Unknown);
}

}  // namespace sdk::consent
