// Keeps the layout of a label's rectangle and the groups and fitters below it up to date: refreshes them
// when enabled and whenever the label's size may have changed.
#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Base {

class ContentFitterRefresh : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> contentText;
  engine::Ref<engine::ui::RectTransform> rectTransform;

  void RefreshContentFitters();
  /// Children first (depth first), then the groups and fitter of `rect`; nothing for a missing or
  /// inactive rectangle.
  static void RefreshContentFitter(engine::ui::RectTransform* rect);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::ScopedConnection layoutChanged_;
};

}  // namespace Base
