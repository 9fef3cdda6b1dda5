// A named attachment of a vehicle (wheel, paint, glass) and the element it uses.
#pragma once

#include <string>

#include "engine/storage/Record.h"

namespace Base {

struct SpecialItem {
  std::string id;
  /// The `name` of the wheel, paint or glass element to attach.
  std::string templateName;
};
STUNTLINE_RECORD(SpecialItem, "SpecialItem", id, templateName)

}  // namespace Base
