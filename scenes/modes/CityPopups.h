// The screen registry's Special City popups: the wait screen at the end of a period
// (assets/ui/WaitCompleteSPCity.json, UIWaitCompleteSPCityController) and the double and triple coin
// offers (assets/ui/ExtraBonus.json, UIExtraBonusController) whose closing starts the next period. The
// city's gameplay screen picks its offer among them (and the registry's remove-ads offer).
#pragma once

#include <span>

#include "engine/object/Transform.h"
#include "scenes/menu/MenuScreens.h"

namespace scenes {

std::span<const menu::ScreenEntry> CityPopups();
/// Builds each of them under the registry's object and puts it in its slot.
void BuildCityPopups(engine::Transform& registry);

}  // namespace scenes
