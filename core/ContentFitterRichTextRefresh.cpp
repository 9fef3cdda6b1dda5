/*
 * Switches on the label's rich text once the base Awake has run.
 */
#include "core/ContentFitterRichTextRefresh.h"

namespace Base {

void ContentFitterRichTextRefresh::Awake() {
  ContentFitterRefresh::Awake();
  if (contentText) contentText->SetSupportRichText(true);
}

}  // namespace Base
