// A Special City event widget: the widget of its kind that also shows the coins the event pays when it
// retires.
#pragma once

#include <string>

#include "data/catalogue/SubMissionGameData.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace Base::Brimwood {

/// "+" and the coins a retired event of `kind` pays for `value` in Special City ("+12").
std::string CityCoinsLabel(SubMissionGameData::ESubMissionType kind, float value);

template <class Widget>
class CityCoinsEvent : public Widget {
 public:
  engine::Ref<engine::ui::Text> rewardMoneyTxt;

  void UpdateValue(float value) override {
    Widget::UpdateValue(value);
    if (rewardMoneyTxt) rewardMoneyTxt->SetText(CityCoinsLabel(this->missionType, this->currentValue));
  }
};

}  // namespace Base::Brimwood
