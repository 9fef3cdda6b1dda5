/*
 * Turns a panel status into text for log lines; the switch has no default, so unlisted values
 * reach the last return.
 */
#include "core/UIAnimEnums.h"

namespace Base {

std::string_view ToString(UIAnimStatus status) {
  switch (status) {
    case UIAnimStatus::IsHide:
      return "IsHide";
    case UIAnimStatus::IsShowing:
      return "IsShowing";
    case UIAnimStatus::IsHiding:
      return "IsHiding";
    case UIAnimStatus::IsShow:
      return "IsShow";
  }
  return "Unknown";
}

}  // namespace Base
