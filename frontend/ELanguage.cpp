/*
 * Maps language values to fixed names; the views point at string literals, so they stay valid for
 * the whole run.
 */
#include "frontend/ELanguage.h"

namespace Base::Brimwood {

std::string_view LanguageName(ELanguage language) {
  switch (language) {
    case ELanguage::English:
      return "English";
    case ELanguage::French:
      return "French";
    case ELanguage::Japanese:
      return "Japanese";
    case ELanguage::Spanish:
      return "Spanish";
    case ELanguage::None:
      // Values outside the enum also end at this fallback.
      break;
  }
  return "None";
}

}  // namespace Base::Brimwood
