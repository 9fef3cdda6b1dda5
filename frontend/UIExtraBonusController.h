// The Special City's double and triple coin offers: No takes the base city reward, Yes plays a rewarded
// video for two or three times it instead. A video that does not finish leaves the offer open.
#pragma once

#include <cstdint>

#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "frontend/UIRewardsBase.h"

namespace Base::Brimwood {

class UIExtraBonusController : public UIRewardsBase {
 public:
  enum class MultipleType : std::int32_t { None = 0, X2 = 1, X3 = 2 };

  MultipleType _multipleType = MultipleType::None;
  engine::Ref<engine::ui::Text> txtReward;

  /// Icons that fly to the coin counter for a paid video, and for the base reward.
  static constexpr int kVideoIcons = 5;
  static constexpr int kBaseIcons = 2;

  /// The base behaviour, then FetchData().
  void OnEnable() override;
  /// The base reward and its multiplier: "2000 x2".
  void FetchData();
  /// A rewarded video; when it is watched to the end, REWARD_CITY times the multiplier, and close.
  void YesAction() override;
  /// Closes with the base reward, REWARD_CITY.
  void NoAction() override;

  /// The coins the video pays: REWARD_CITY times 2 or 3; nothing for None.
  std::int32_t VideoReward() const;
};

}  // namespace Base::Brimwood
