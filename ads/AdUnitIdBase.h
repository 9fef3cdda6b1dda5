// The unit ids of one platform for a network that takes one id per format.
#pragma once

#include <string>

#include "engine/storage/Record.h"

namespace Base::Ads {

struct AdUnitIdBase {
  std::string bannerUnitId;
  std::string interUnitId;
  std::string rewaredUnitId;
  std::string appOpenUnitId;
  std::string mrecUnitId;
};
STUNTLINE_RECORD(AdUnitIdBase, "AdUnitIdBase", bannerUnitId, interUnitId, rewaredUnitId, appOpenUnitId,
                 mrecUnitId)

}  // namespace Base::Ads
