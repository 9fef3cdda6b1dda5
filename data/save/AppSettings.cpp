/*
 * Loads the application settings once and repairs each bad field on its own, so one wrong value
 * does not discard the others.
 */
#include "data/save/AppSettings.h"

#include <algorithm>
#include <cctype>

#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"

namespace Base {

const AppSettings& AppSettings::Get() {
  static const AppSettings settings =
      From(engine::Resources::LoadSettings<AppSettings>("settings/app").value_or(AppSettings{}));
  return settings;
}

AppSettings AppSettings::From(const AppSettings& raw) {
  AppSettings out = raw;
  // The id must be 1 to 128 characters: "my/game" fails on its slash and ".game" on its leading
  // dot. The empty test has to come first, because front() on an empty string is undefined.
  const bool plainName = !raw.id.empty() && raw.id.size() <= 128 && raw.id.front() != '.' &&
                         std::all_of(raw.id.begin(), raw.id.end(), [](unsigned char c) {
                           return std::isalnum(c) || c == '.' || c == '_' || c == '-';
                         });
  if (!plainName) {
    engine::Debug::LogError("[AppSettings] id \"" + raw.id + "\" is not a plain file name; using \"game\"");
    out.id = AppSettings{}.id;
  }
  if (raw.buildNumber < 1) {
    engine::Debug::LogError("[AppSettings] buildNumber " + std::to_string(raw.buildNumber) +
                            " is below 1; using 1");
    out.buildNumber = AppSettings{}.buildNumber;
  }
  return out;
}

}  // namespace Base
