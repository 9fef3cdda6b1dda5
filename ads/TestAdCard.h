// The window build's face of the stand-in networks: while one plays a full-screen ad and an interface
// canvas exists, a card shows "Test Ad", the network and format, a countdown and, once the ad may be
// closed, a close button that ends it early (a rewarded ad then pays nothing).
#pragma once

#include <cstdint>
#include <string>

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace Base::Ads {

class TestAdCard : public engine::Behaviour {
 public:
  void Update() override;
  void OnDestroy() override;

 private:
  void Hide();

  engine::Ref<engine::GameObject> card_;
  engine::Ref<engine::ui::Text> countdown_;
  engine::Ref<engine::ui::Button> close_;
  engine::ScopedConnection closeConnection_;
  std::string network_;
  std::uint64_t play_ = 0;
  double elapsed_ = 0;
};

}  // namespace Base::Ads
