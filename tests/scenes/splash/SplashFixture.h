// The game's start as a process makes it, with helpers that read what the splash left in the preferences
// file and what the start-up formats were asked for.
#pragma once

#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "engine/storage/DataFolder.h"
#include "tests/scenes/GameStartFixture.h"

namespace scenes::splash {

class SplashFixture : public GameStartFixture {
 protected:
  /// An integer of the preferences file as it is on disk now; none when the key was never saved.
  std::optional<int> SavedPref(const std::string& key) const {
    std::ifstream in(engine::DataFolder::Path() / "prefs.json");
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    if (!file.is_object() || !file.contains(key) || !file[key].is_number_integer()) return std::nullopt;
    return file[key].get<int>();
  }

  /// The unit ids of the start-up formats, as the shipped settings list them.
  static const Base::Ads::AdUnitId& OpenUnits() {
    return Base::Ads::AdsSettings::Required().AdmobIds(Base::Ads::AdsManager::platform);
  }
  /// Calls made for `unit` (loads of full-screen ads and banners).
  int LoadsOf(const std::string& unit) {
    int loads = 0;
    for (const sdk::RecordedCall& call : services().recorder().Calls())
      if (call.arguments.is_object() && call.arguments.value("unit", "") == unit) ++loads;
    return loads;
  }
};

}  // namespace scenes::splash
