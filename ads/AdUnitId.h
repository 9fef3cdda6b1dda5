// The AdMob application id and unit ids of one platform; each list is ordered by preference.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Record.h"

namespace Base::Ads {

// Carries the ids as plain lists, with accessors that read the preferred id from the front of each
// through First. Reordering a list therefore changes which id its accessor returns, while
// appending to a non-empty one does not.
struct AdUnitId {
  std::string appId;
  std::vector<std::string> bannerIds;
  std::vector<std::string> interIds;
  std::vector<std::string> rewardIds;
  std::vector<std::string> mrecIds;
  std::vector<std::string> appOpenIds;
  std::vector<std::string> interOpenIds;
  std::vector<std::string> mrecOpenIds;
  std::vector<std::string> rewardInterIds;
  std::vector<std::string> mrecInterIds;

  // The first id of each list; none for an empty list.
  std::optional<std::string> bannerId() const { return First(bannerIds); }
  std::optional<std::string> interId() const { return First(interIds); }
  std::optional<std::string> rewardId() const { return First(rewardIds); }
  std::optional<std::string> mrecId() const { return First(mrecIds); }
  std::optional<std::string> appOpenId() const { return First(appOpenIds); }
  std::optional<std::string> interOpenId() const { return First(interOpenIds); }
  std::optional<std::string> mrecOpenId() const { return First(mrecOpenIds); }
  std::optional<std::string> rewardInterId() const { return First(rewardInterIds); }
  std::optional<std::string> mrecInterId() const { return First(mrecInterIds); }

 private:
  // Answers a copy, so the result does not depend on later changes to the list. A list of "a" and
  // "b" gives "a"; a first entry that is itself empty is returned as it is, not as nullopt.
  static std::optional<std::string> First(const std::vector<std::string>& ids) {
    // The second branch spells out the optional type because nullopt and a plain string have no
    // common type for the conditional.
    return ids.empty() ? std::nullopt : std::optional<std::string>(ids.front());
  }
};
// Names the same ten fields in the order they are declared; keep the two in step.
STUNTLINE_RECORD(AdUnitId, "AdUnitId", appId, bannerIds, interIds, rewardIds, mrecIds, appOpenIds,
                 interOpenIds, mrecOpenIds, rewardInterIds, mrecInterIds)

}  // namespace Base::Ads
