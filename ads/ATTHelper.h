// The start-up step named after the tracking-permission check: run by the splash right after the data has
// loaded, it starts the attribution service. On an iPhone the platform's tracking prompt is asked first
// (attribution waits for its answer), at most kPromptWait seconds; elsewhere no prompt is shown.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "services/AppsFlyerHelper.h"

namespace Base::Ads {

class ATTHelper final : public engine::Behaviour {
 public:
  /// Seconds of game time the tracking prompt may stay unanswered before attribution starts anyway.
  static constexpr float kPromptWait = 5;

  /// Taken from the same object in Awake when scene assembly left it empty.
  engine::Ref<Base::AppsFlyerHelper> appsFlyerHelper;

  /// The last created helper.
  static inline engine::Ref<ATTHelper> instance;

  void Awake() override;

  /// The helper of `instance`; null without one.
  static Base::AppsFlyerHelper* AppsFlyerHelper();
  /// 0.1 s, the prompt where the platform has one, attribution started (when there is a helper), 0.1 s.
  static engine::Routine DOCheckATT();

 private:
  static engine::Routine AskTracking();
};

}  // namespace Base::Ads
