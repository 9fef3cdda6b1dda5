// The application's identity from assets/settings/app.json: its id (the save file's name), version string
// and build number.
#pragma once

#include <cstdint>
#include <string>

#include "engine/storage/Record.h"

namespace Base {

struct AppSettings {
  std::string id = "game";
  std::string version = "0.0.0";
  std::int32_t buildNumber = 1;

  /// The shipped settings; fields that are missing or unsafe (an id that is not a plain file name, a build
  /// number below 1) are logged and keep these defaults.
  static const AppSettings& Get();
  /// Sanitised as Get() does.
  static AppSettings From(const AppSettings& raw);
};
STUNTLINE_RECORD(AppSettings, "AppSettings", id, version, buildNumber)

}  // namespace Base
