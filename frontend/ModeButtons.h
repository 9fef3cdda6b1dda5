// The four mode buttons: Dodi Dere and Free City open their season's level selection, Car Jump starts
// the current jump level (or opens the jump list in debug mode), Special City starts the open city.
#pragma once

#include <cstdint>

#include "core/UIAnim.h"
#include "frontend/ModeButtonController.h"

namespace Base::Brimwood {

class UIModeJumpController;
class UIModeRampController;

class RampModeBtnController : public ModeButtonController {
 public:
  engine::Ref<UIModeRampController> uiRampMode;
  std::int32_t seasonID = 0;
  void BtnAction() override;
};

class FreeCityModeBtnController : public ModeButtonController {
 public:
  engine::Ref<UIModeRampController> uiRampMode;
  engine::Ref<UIAnim> uiSelectMode;
  std::int32_t seasonID = 1;
  void SetDescriptionUnlock() override;
  void BtnAction() override;
};

class CarJumpModeBtnController : public ModeButtonController {
 public:
  engine::Ref<UIModeJumpController> uiJumpMode;
  engine::Ref<UIAnim> uiSelectMode;
  bool IsGameModeUnlocked() override { return true; }
  void BtnAction() override;
};

class SpecialCityModeBtnController : public ModeButtonController {
 public:
  engine::Ref<UIAnim> uiSelectMode;
  void SetDescriptionUnlock() override;
  void BtnAction() override;
};

}  // namespace Base::Brimwood
