// The rating popup of the post-completion chain: Submit remembers that the player rated and asks the
// store's in-app review service for a review, falling back to the store's page of the application when
// no review flow can be had; Close only hides it, so the prompt comes back at the next due count.
#pragma once

#include <functional>
#include <string>

#include "core/UIAnim.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"

namespace Base::Brimwood {

class UIRate : public engine::Behaviour {
 public:
  engine::Ref<::Base::UIAnim> UIAnim;
  /// Not used on Android.
  std::string iphoneAppId;
  engine::Ref<engine::ui::Button> submitButton;
  engine::Ref<engine::ui::Button> closeButton;

  /// The application identifier.
  static std::string androidAppId();
  /// The store's page of this application.
  static std::string StorePageUrl();

  /// Binds both buttons and watches the panel: once it is shown the medium rectangle goes.
  void OnEnable() override;
  void OnDisable() override;

  /// Stores "isRate" = 1 at once, then the review (or the store page) and the popup hidden.
  void Submit();
  void Close();
  /// Waits a frame, requests a review flow and launches it; `onDone` hears whether the review went
  /// through (false when the request or the flow failed).
  engine::Routine RequestReview(std::function<void(bool)> onDone);
  void DisableMrecBanner(UIAnimStatus status);

 private:
  engine::ScopedConnection submit_;
  engine::ScopedConnection close_;
  engine::ScopedConnection status_;
};

}  // namespace Base::Brimwood
