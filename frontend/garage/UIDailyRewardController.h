// The daily reward panel: today's coins with a claim button while they are due, a come-back note once
// they were taken.
#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Base::Brimwood {

class UIDailyRewardController : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> amountTxt;
  engine::Ref<engine::ui::Button> btnClaim;
  /// Shown once today's reward was taken.
  engine::Ref<engine::GameObject> claimedNote;

  void Claim();
  /// The claim button while the reward is due, else the note.
  void UpdateUI();
  void OnEnable() override;
  void OnDisable() override { click_ = {}; }

 private:
  engine::ScopedConnection click_;
};

}  // namespace Base::Brimwood
