// Binds a label to a localisation key: it shows the key's text in the current language when enabled
// and relabels whenever the language changes.
#pragma once

#include <string>

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace engine {

class LocalizedText : public Behaviour {
 public:
  /// The label to write; the Text on this object when not set.
  Ref<ui::Text> target;

  const std::string& key() const { return key_; }
  /// Relabels at once when live.
  void SetKey(std::string key);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Relabel();

  std::string key_;
  ScopedConnection subscription_;
};

}  // namespace engine
