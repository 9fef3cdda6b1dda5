// The version label: "VERSION <version> [<build>]", refreshed after every data load; each tap counts towards
// the debug mode. The label widget is bound by scene assembly through `version`, the button calls OnClick.
#pragma once

#include <functional>
#include <string>

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"

namespace Base {

class VersionInfo : public engine::Behaviour {
 public:
  /// Writes the label's text.
  std::function<void(const std::string&)> version;

  void Awake() override;
  void Start() override { Refresh(); }
  void OnDestroy() override { loaded_ = {}; }
  void OnClick();
  static std::string Label();

 private:
  void Refresh();

  engine::ScopedConnection loaded_;
};

}  // namespace Base
