// The window build's face of the stand-in networks, while an interface canvas exists: a full-screen ad
// plays as a card with "Test Ad", the network and format, a countdown and, once the ad may be closed, a
// close button that ends it early (a rewarded ad then pays nothing); each banner and medium rectangle on
// screen is a labelled strip or card at its place.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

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

namespace sdk::ads {
struct BannerPresentation;
}

namespace Base::Ads {

class TestAdCard : public engine::Behaviour {
 public:
  void Update() override;
  void OnDestroy() override;

 private:
  void UpdateFullScreen();
  void UpdateBanners();
  void Hide();
  /// Puts `strip` where `banner` is on the screen.
  static void Place(engine::GameObject& strip, const sdk::ads::BannerPresentation& banner);

  engine::Ref<engine::GameObject> card_;
  engine::Ref<engine::ui::Text> countdown_;
  engine::Ref<engine::ui::Button> close_;
  engine::ScopedConnection closeConnection_;
  std::string network_;
  std::uint64_t play_ = 0;
  double elapsed_ = 0;
  /// By network and banner id.
  std::map<std::pair<std::string, std::uint64_t>, engine::Ref<engine::GameObject>> strips_;
};

}  // namespace Base::Ads
