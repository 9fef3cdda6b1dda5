// The Car Jump failure screen: a consolation of 100 coins each time it opens, and Home, Replay or Skip
// (the next level without passing this one). The medium-rectangle ad stands beside it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/UIAnim.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Base::Brimwood {

class UIJumpBadController : public engine::Behaviour {
 public:
  static constexpr std::int32_t kConsolation = 100;

  engine::Ref<UIAnim> uiAnim;
  engine::Ref<engine::ui::Text> totalRewardTxt;
  engine::Ref<engine::ui::Button> btnHome;
  engine::Ref<engine::ui::Button> btnReplay;
  engine::Ref<engine::ui::Button> btnSkip;

  /// In any state but None: the medium rectangle, the buttons bound, FetchData().
  void OnEnable() override;
  /// Hides the medium rectangle (banner not shown) and unbinds.
  void OnDisable() override;

  /// Pays the consolation and counts it up.
  void FetchData();
  void ActionHome();
  void ActionReplay();
  /// Logs "skip" and loads the next jump level; after the last one that is the first again, as Miss out
  /// on the bonus screen does, so Skip never asks for a level that does not exist.
  void ActionSkip();

 private:
  std::vector<engine::ScopedConnection> buttons_;
};

}  // namespace Base::Brimwood
