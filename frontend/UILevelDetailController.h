// The level detail popup of the ramp selection: the level's title, its main-mission star goals and sub
// missions, and the Play button that starts it. The medium-rectangle ad stands beside it while it is open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/UIAnim.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Base::Brimwood {

class UILevelDetailController : public engine::Behaviour {
 public:
  engine::Ref<::Base::UIAnim> UIAnim;
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Button> playBtn;
  /// One per main-mission star.
  std::vector<engine::Ref<engine::ui::Text>> mainMissionTxt;
  /// One per sub mission.
  std::vector<engine::Ref<engine::ui::Text>> subMissionTxt;

  /// Writes the level's texts, binds Play to this level (replacing any earlier binding, so a second Init
  /// while open starts one level, the latest) and shows the popup.
  void Init(std::int32_t seasonID, std::int32_t levelID);
  void Show();
  void Hide();
  /// The written mission texts, one a line, main missions first: the text of the mission popup.
  std::string MissionsText() const;
  /// Records the season's current level, hides the menus and starts "RampGamePlay" with SS<s>_LV<l>.
  void Play(std::int32_t seasonID, std::int32_t levelID);
  /// Outside the None state: the medium rectangle at the left centre, offset (24, 0), banner kept.
  void OnEnable() override;
  /// Unbinds Play and hides the medium rectangle, banner not shown again.
  void OnDisable() override;

 private:
  engine::ScopedConnection play_;
};

}  // namespace Base::Brimwood
