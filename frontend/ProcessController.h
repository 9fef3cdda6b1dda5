// A value that runs down from a maximum, announcing every change and its completion; the base of the
// counter and timer widgets that drive bars and numbers through their events.
#pragma once

#include "engine/event/ActionList.h"
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"

namespace Brimwood::Core::Base {

class ProcessController : public engine::Behaviour {
 public:
  float maxValue = 0;
  float currentValue = 0;
  /// Fired with the new value after every change.
  engine::Event<float> onChange;
  /// Fired when the value reaches 0 or less.
  engine::ActionList onComplete;

  float CurrentValue() const { return currentValue; }
  engine::Event<float>& OnChange() { return onChange; }
  engine::ActionList& OnComplete() { return onComplete; }

  /// The setters and ChangeValue log and ignore NaN.
  void SetMaxValue(float value);
  void ResetValue() { currentValue = maxValue; }
  /// Sets the value and announces it through ChangeValue(0).
  void SetCurrentValue(float value);
  /// Subtracts `value` (clamping to maxValue first); completes at 0 or less. Nothing once at 0 or less.
  virtual void ChangeValue(float value);
  virtual void Complete();

  void Start() override { ResetValue(); }

 private:
  /// Logs and answers true when `value` is NaN.
  bool RejectsNaN(float value, const char* operation) const;
};

}  // namespace Brimwood::Core::Base
