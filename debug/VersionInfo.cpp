/*
 * Builds the version text, rewrites it after each data load and feeds taps to the debug mode
 * counter.
 */
#include "debug/VersionInfo.h"

#include "data/profile/DataManager.h"
#include "data/save/AppSettings.h"
#include "debug/DebugMode.h"
#include "engine/log/Debug.h"

namespace Base {

void VersionInfo::Awake() {
  loaded_ = DataManager::OnLoaded.Add([this] { Refresh(); });
}

void VersionInfo::OnClick() {
  DebugMode::Count(DebugMode::Count() + 1);
  // The count is read back, so the tap after the unlock count logs 0.
  engine::Debug::Log("VersionInfo " + std::to_string(DebugMode::Count()) + " click");
}

std::string VersionInfo::Label() {
  return "VERSION " + AppSettings::Get().version + " [" + std::to_string(DataManager::BundleVersion()) + "]";
}

void VersionInfo::Refresh() {
  if (version) version(Label());
}

}  // namespace Base
