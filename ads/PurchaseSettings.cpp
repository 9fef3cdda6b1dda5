/*
 * Reads the purchase settings from JSON and keeps the first successful result for the whole
 * process.
 */
#include "ads/PurchaseSettings.h"

#include <exception>

#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"

namespace Base::Ads {
namespace {

std::optional<PurchaseSettings> loaded;

}  // namespace

PurchaseSettings* PurchaseSettings::Instance() {
  // A failed load leaves this empty, so only success is cached. The returned pointer refers to the
  // kept object, so changes made through it last.
  if (!loaded) loaded = Load();
  return loaded ? &*loaded : nullptr;
}

std::optional<PurchaseSettings> PurchaseSettings::Load() {
  std::optional<nlohmann::json> json = engine::Resources::LoadJson(kFile);
  if (!json) return std::nullopt;
  try {
    return json->get<PurchaseSettings>();
  } catch (const std::exception& e) {
    engine::Debug::LogError("IAP: " + std::string(kFile) + " does not fit: " + e.what());
    return std::nullopt;
  }
}

}  // namespace Base::Ads
