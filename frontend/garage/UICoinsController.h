// The coin balance shown on the menu screens: counts from the old balance to the new one on every change.
#pragma once

#include <cstdint>

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace Base::Brimwood {

class UICoinsController : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> coinsTxt;

  /// Outside the state None and with the progress store: listens for changes and writes the balance.
  void OnEnable() override;
  void OnDisable() override {
    coinChanged_ = {};
    stateChanged_ = {};
  }
  void OnCoinChanged(std::int32_t preCoins, std::int32_t coins);

 private:
  void Listen();

  engine::ScopedConnection coinChanged_;
  engine::ScopedConnection stateChanged_;
};

}  // namespace Base::Brimwood
