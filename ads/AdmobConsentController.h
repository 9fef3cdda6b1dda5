// The advertising-consent controls: refreshes the consent information, loads the consent form while
// consent is still required, keeps the privacy-options button usable only while it is, and shows error
// messages in a label. Its operations are bound to interface buttons; nothing calls them at start-up.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Base::Ads {

class AdmobConsentController final : public engine::Behaviour {
 public:
  /// The error's message; none on success.
  using Completion = std::function<void(const std::optional<std::string>& error)>;

  // Set by scene assembly; each may be absent.
  engine::Ref<engine::ui::Button> privacyButton;
  engine::Ref<engine::ui::Text> _errorText;
  std::vector<std::string> _testDeviceIds;

  /// Consent is obtained or not required.
  static bool CanRequestAds();
  /// Refreshes the consent information and loads the form when consent is required; every completion
  /// also shows its message.
  void GatherConsent(Completion onComplete);
  void ShowPrivacyOptionsForm(Completion onComplete);
  void ResetConsentInformation();
  /// The button is usable exactly while consent is required.
  void UpdatePrivacyButton();
  void UpdateErrorPopup(const std::optional<std::string>& message);

 private:
  /// `onComplete` followed by the error label, held by a handle so that a late answer after this
  /// component went reaches nothing of it.
  Completion WithPopup(Completion onComplete);
  void LoadForm(Completion done);
};

}  // namespace Base::Ads
