// The popup that announces a car given for completed levels: its picture and name.
#pragma once

#include <functional>

#include "core/UIAnim.h"
#include "data/catalogue/BaseItemData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Base::Brimwood {

class UIRewardUnlockCarController : public engine::Behaviour {
 public:
  using Action = std::function<void()>;
  engine::Ref<UIAnim> _uiAnim;
  engine::Ref<engine::ui::Image> carAva;
  /// The car's name, beside its picture.
  engine::Ref<engine::ui::Text> carName;

  void Init(const BaseItemData& carData);
  void Show(Action onShowStart = {}, Action onShowComplete = {}, Action onHideComplete = {});
  void Hide();
};

}  // namespace Base::Brimwood
