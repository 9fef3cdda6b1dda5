// A season card: the season's number, its stars out of the most it can give and its picture, grown and
// outlined while it is the selected season.
#pragma once

#include <cstdint>
#include <string>

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Base::Brimwood {

class UIModeRampController;

class SeasonBtnController : public engine::Behaviour {
 public:
  /// Border colours of the selected and the resting card.
  static constexpr const char* kSelectedBorder = "#1BEBCE";
  static constexpr const char* kRestingBorder = "#FFFFFF";

  std::int32_t seasonID = 0;
  engine::Ref<engine::ui::Button> btn;
  engine::Ref<engine::ui::Text> seasonTxt;
  engine::Ref<engine::ui::Text> seasonStarTxt;
  engine::Ref<engine::ui::Image> seasonAvaImg;
  engine::Ref<engine::ui::Image> seasonBorder;
  engine::Ref<UIModeRampController> uiModeRampController;

  /// Remembers both, then ApplyData with the season's 5 stars a level, the player's stars of it (0 without
  /// an entry) and its picture.
  void Init(std::int32_t ID, UIModeRampController* uiController);
  /// "Season 01" (localised) for season 0, the stars as "<player's>/<most>", the picture
  /// art/seasons/<seasonAva>.
  void ApplyData(std::int32_t gameTotalStar, std::int32_t userTotalStar, const std::string& seasonAva);
  /// The card's own press does nothing; the screen that lays cards out decides what a season opens.
  void BtnAction() {}
  /// Grows to 1.2 in 0.2 s with the selected border.
  void OnRampSeasonButtonSelected();
  /// Back to 1 in 0.2 s with the resting border.
  void OnRampSeasonButtonUnSelect();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Select(float scale, const char* border);

  engine::ScopedConnection click_;
};

}  // namespace Base::Brimwood
