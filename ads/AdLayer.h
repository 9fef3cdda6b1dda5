// The ads' own interface (test-ad cards, the medium-rectangle interstitial's panel) goes over the game on
// the first root canvas; headless, without a canvas, it is not built.
#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace Base::Ads {

/// Builds assets/ui/<layout>.json under the first root canvas; nullptr when there is none or it fails.
engine::GameObject* LoadOnRootCanvas(std::string_view layout);

}  // namespace Base::Ads
