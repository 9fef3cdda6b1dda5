// A test aid for interface hit areas: a touch or click casts a ray forward from the object and, when it
// meets the object's namesake, tints the object's image and label green until the touch ends.
#pragma once

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Base::Brimwood {

class ColliderDetector : public engine::Behaviour {
 public:
  engine::LayerMask layerMask = engine::LayerMask::All();
  engine::Ref<engine::BoxCollider> box;

  /// Takes the image and label on its object and the colours they have now.
  void Awake() override;
  void Update() override;

 private:
  void Detect();
  void Tint(engine::Color image, engine::Color text);

  engine::Ref<engine::ui::Image> image_;
  engine::Ref<engine::ui::Text> text_;
  engine::Color imageColor_;
  engine::Color textColor_;
};

}  // namespace Base::Brimwood
