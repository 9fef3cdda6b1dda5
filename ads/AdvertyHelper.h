// The hook of the in-game ad service (ad surfaces inside the 3D world). The service is never started:
// its initialisation step only waits for the player's data, so the ads manager's start-up keeps its order.
#pragma once

#include <string>
#include <string_view>

#include "engine/camera/Camera.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace Base::Ads {

class AdvertyHelper final : public engine::Behaviour {
 public:
  static constexpr std::string_view TAG = "[ADVERTY] ";
  static inline bool IsInit = false;
  /// The last helper created.
  static inline engine::Ref<AdvertyHelper> instance;

  std::string androidKey;
  std::string iphoneKey;
  bool isLazyLoadAllowed = true;
  engine::Ref<engine::Camera> gameCamera;

  void Awake() override;

  /// Ends at once without a helper or once initialised; otherwise when the data manager has loaded the
  /// player's data (at once without a data manager), starting nothing.
  static engine::Routine DOInit();
  /// The service would follow the camera the world is seen through; unstarted, it has nothing to follow.
  static void UpdateCamera(engine::Camera& camera);
};

}  // namespace Base::Ads
