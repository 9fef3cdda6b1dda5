// The layout refresher of a rich-text label. The engine's one label class carries rich text behind a
// switch, so this refresher is the plain one with that switch turned on for its label.
#pragma once

#include "core/ContentFitterRefresh.h"

namespace Base {

class ContentFitterRichTextRefresh : public ContentFitterRefresh {
 public:
  void Awake() override;
};

}  // namespace Base
