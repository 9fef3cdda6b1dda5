#include "ads/AdvertyHelper.h"

#include "data/profile/DataManager.h"

namespace Base::Ads {

void AdvertyHelper::Awake() {
  instance = *this;
}

engine::Routine AdvertyHelper::DOInit() {
  if (!instance || IsInit) co_return;
  // Only a data manager can load the data: without one there is nothing to wait for.
  while (DataManager::instance && !DataManager::IsLoaded) co_await engine::NextFrame{};
}

void AdvertyHelper::UpdateCamera(engine::Camera& /*camera*/) {}

}  // namespace Base::Ads
