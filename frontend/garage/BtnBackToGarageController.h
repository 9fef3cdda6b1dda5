// A back button that brings the showroom's garage environment back (the mode selection puts it away).
#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace Base::Brimwood {

class BtnBackToGarageController : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> backBtn;

  void BackGara();
  void OnEnable() override;
  void OnDisable() override { click_ = {}; }

 private:
  engine::ScopedConnection click_;
};

}  // namespace Base::Brimwood
