// The scene companion of the panel animation, on the root canvas: the root rectangle the slide
// positions are measured in and the process-wide registries of screens and popups.
#pragma once

#include <vector>

#include "core/UIAnimEnums.h"
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Base {

class UIAnim;

class UIAnimManager : public engine::Behaviour {
 public:
  static inline engine::Ref<UIAnimManager> instance;
  static inline engine::Ref<engine::Transform> RootTransform;
  static inline engine::Ref<engine::ui::RectTransform> RootRectTransform;
  /// Panels of navigation Screen / Popup that have been shown; a panel leaves when it is destroyed, so a
  /// destroyed panel can never hold back later shows.
  static inline std::vector<engine::Ref<UIAnim>> ScreenList;
  static inline std::vector<engine::Ref<UIAnim>> PopupList;

  /// The anchored position, relative to the root canvas, at which `rectTransform` sits for `position`;
  /// (0, 0) with an error line when there is no root to measure against.
  static engine::Vector2 GetPosBy(const engine::ui::RectTransform& rectTransform, MovePosition position);

  /// The newest manager wins: an earlier one's object is destroyed.
  void Awake() override;
  void OnDestroy() override;

 private:
  static void FillRoot(UIAnimManager& from);
};

}  // namespace Base
