// The guide shown for a locked season: its picture and the stars (or videos) that open it.
#pragma once

#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Base::Brimwood {

struct RampData;
struct UserRampSeasonData;

class PanelUnlockGuide : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> seasonAva;
  engine::Ref<engine::ui::Text> unlockPriceTxt;
  /// The season's records, looked up by Init; null when the catalogue or the player has none. The
  /// player's record stays valid until the progress store adds a season.
  const UserRampSeasonData* userRampSeasonData = nullptr;
  const RampData* gameRampSeasonData = nullptr;

  /// Looks the season up, then FetchData(). `price` is the caller's figure; the guide shows the
  /// catalogue's, which is the one the season's opening checks.
  void Init(std::int32_t seasonID, std::int32_t price);
  /// The season picture and the catalogue unlockPrice as text; an unknown season leaves both as they are.
  virtual void FetchData();
};

}  // namespace Base::Brimwood
