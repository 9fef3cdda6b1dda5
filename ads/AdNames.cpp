/*
 * Turns the ad enumerations into the text used in logs and event names, and strips blanks from
 * text. Event and type names are looked up by position, so each table must keep its enum's order
 * and gapless numbering from 0. The mediation values are bits and go through a switch instead. A
 * value without a name comes out as its decimal number.
 */
#include "ads/AdNames.h"

#include <array>

namespace Base::Ads {

std::string Name(AdEvent event) {
  static const std::array<const char*, 18> names{"None",
                                                 "LoadRequest",
                                                 "LoadAvaiable",
                                                 "LoadNotAvaiable",
                                                 "LoadNoInternet",
                                                 "LoadTimeOut",
                                                 "Offer",
                                                 "ShowRequest",
                                                 "Show",
                                                 "ShowFailed",
                                                 "ShowSuccess",
                                                 "ShowNoInternet",
                                                 "ShowNotAvailable",
                                                 "ShowNotTime",
                                                 "Click",
                                                 "Close",
                                                 "Cancel",
                                                 "Exception"};
  // A negative value becomes a huge unsigned index, so the one bound check below covers both ends:
  // 18 gives "18" and -1 gives "-1".
  const auto i = static_cast<std::size_t>(event);
  return i < names.size() ? names[i] : std::to_string(static_cast<int>(event));
}

std::string Name(AdType type) {
  static const std::array<const char*, 11> names{"Inter",     "Reward",      "Banner",    "AppOpen",
                                                 "Mrec",      "InterReward", "InterOpen", "MrecOpen",
                                                 "MrecInter", "InGame",      "Native"};
  const auto i = static_cast<std::size_t>(type);
  return i < names.size() ? names[i] : std::to_string(static_cast<int>(type));
}

std::string Name(AdMediation mediation) {
  switch (mediation) {
    case AdMediation::NONE:
      return "NONE";
    case AdMediation::IRON:
      return "IRON";
    case AdMediation::MAX:
      return "MAX";
    case AdMediation::ADMOB:
      return "ADMOB";
  }
  // Reached by combined bits, for example IRON and ADMOB together, 1 + 4, which gives "5".
  return std::to_string(static_cast<int>(mediation));
}

}  // namespace Base::Ads

namespace Base::Ads {

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Empty or all-blank text has nothing to keep; returning here also keeps npos out of the length
  // computed below.
  if (first == std::string_view::npos) return "";
  // Both positions are inclusive, hence the + 1: for " ab " they are 1 and 2, so 2 characters are
  // taken.
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

}  // namespace Base::Ads
