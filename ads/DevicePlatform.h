// The device families whose store and advertising identifiers differ.
#pragma once

namespace Base::Ads {

enum class DevicePlatform { Android, IPhone, Mac };

}  // namespace Base::Ads
