// Probes the interface area's shape: orientation, aspect ratio in lowest terms, the device diagonal and a
// scale factor for wide or square screens, announced through events whenever the area changes.
#pragma once

#include <array>
#include <string_view>

#include "engine/event/Event.h"
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Base {

/// The probed area as ScreenUtils last saw it (declared outside the class: a nested record with member
/// initialisers cannot be a static member of its own enclosing class).
struct UIScreenRect {
  engine::Vector2 size;
  engine::Vector2 position;
  /// The screen's width and height in lowest terms, swapped in portrait.
  std::array<int, 2> ratio{};
};

class ScreenUtils : public engine::Behaviour {
 public:
  enum class ScreenOrientation { Portrait = 0, Landscape = 1 };

  /// The probed area: set in the scene, else this object's own rectangle, else the first child's.
  engine::Ref<engine::ui::RectTransform> uiRectTransform;
  static inline ScreenOrientation currentOrientation = ScreenOrientation::Landscape;
  static inline UIScreenRect uiScreenRect;
  engine::Event<engine::Vector2> onSizeChanged;
  engine::Event<float> is43;
  engine::Event<float> is169;
  engine::Event<float> is189;
  engine::Event<float> is219;
  /// The rectangle last seen.
  engine::ui::Rect uiRect;
  /// Long side over short side of the area.
  float screenRatio = 1.78f;

  /// Stores the area's size, position, orientation and ratio, fires onSizeChanged and logs the scale.
  void UpdateUIScreenRect();
  /// The interface scale for `screenRatio`; fires the matching ratio event with it.
  float scaleRatio();
  /// Greatest common divisor (Euclid).
  static int Factor(int a, int b);
  static float DeviceDiagonalSizeInInches();

  void Awake() override;
  void LateUpdate() override;
};

std::string_view ToString(ScreenUtils::ScreenOrientation orientation);

}  // namespace Base
