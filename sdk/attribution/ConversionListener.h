// The receiver of the attribution service's conversion-data and app-open callbacks; each gets the service's
// JSON text or an error text. An empty function is not called.
#pragma once

#include <functional>
#include <string>

namespace sdk::attribution {

struct ConversionListener {
  std::function<void(const std::string& data)> onConversionDataSuccess;
  std::function<void(const std::string& error)> onConversionDataFail;
  std::function<void(const std::string& data)> onAppOpenAttribution;
  std::function<void(const std::string& error)> onAppOpenAttributionFailure;
};

}  // namespace sdk::attribution
