/*
 * Gathers the state of the running game into one JSON object and can merge it into another report
 * before writing. GameReport reads the live scene manager, game state, progress store and panels,
 * so it has to run while they exist; RunGame gets there before engine.Quit(). ordered_json keeps
 * keys in order of insertion, so the order of the calls is the order in the file.
 */
#include "app/GameReport.h"

#include <string>
#include <utility>

#include "core/GameStateManager.h"
#include "core/UIAnim.h"
#include "data/catalogue/ModeData.h"
#include "data/progress/UserDataManager.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/storage/AtomicFile.h"

namespace app {
namespace {

using Base::Brimwood::ModeData;
using nlohmann::ordered_json;

// The table's order is the order of unlocked_modes, and a mode without a row here is not reported.
constexpr std::pair<ModeData::ModeType, const char*> kModes[] = {
    {ModeData::ModeType::DodiDere, "DodiDere"},
    {ModeData::ModeType::FreeCity, "FreeCity"},
    {ModeData::ModeType::CarJump, "CarJump"},
    {ModeData::ModeType::SpecialCity, "SpecialCity"},
};

// Items need isUnlocked and id; with nothing unlocked the result is [] and not null.
template <class Items>
ordered_json UnlockedIds(const Items& items) {
  ordered_json ids = ordered_json::array();
  for (const auto& item : items)
    if (item.isUnlocked) ids.push_back(item.id);
  return ids;
}

void AddProgress(ordered_json& report) {
  auto* progress = Base::Brimwood::UserDataManager::instance.get();
  // Writing nulls first keeps the keys present without a progress store and fixes their order,
  // since later assignments replace values in place.
  for (const char* field : {"coins", "total_stars", "car", "character", "wheel", "owned_cars",
                            "owned_characters", "owned_wheels", "unlocked_modes"})
    report[field] = nullptr;
  if (progress == nullptr) return;
  const Base::Brimwood::UserData& user = progress->_userData;
  report["coins"] = user.coin;
  report["total_stars"] = progress->GetTotalAllRampSeasonStar();
  report["car"] = user.currentCar;
  report["character"] = user.currentCharacter;
  report["wheel"] = progress->GetCarWheelID(user.currentCar);
  report["owned_cars"] = UnlockedIds(user.cars);
  report["owned_characters"] = UnlockedIds(user.characters);
  ordered_json wheels = ordered_json::object();
  // JSON keys are text, so the car id becomes one: car 3 with wheels 1 and 4 unlocked gives "3":
  // [1, 4]. Locked cars get no key.
  for (const auto& car : user.cars)
    if (car.isUnlocked) wheels[std::to_string(car.id)] = UnlockedIds(car.wheels);
  report["owned_wheels"] = wheels;
  ordered_json modes = ordered_json::array();
  // Dodi Dere is open from the first start and has no unlock record.
  for (const auto& [mode, name] : kModes)
    if (mode == ModeData::ModeType::DodiDere || progress->IsGameModeUnlocked(mode)) modes.push_back(name);
  report["unlocked_modes"] = modes;
}

void AddPanels(ordered_json& report) {
  ordered_json screens = ordered_json::array(), popups = ordered_json::array();
  for (const Base::UIAnim* panel : engine::World::Current().FindObjectsOfType<Base::UIAnim>()) {
    const Base::UIAnimStatus status = panel->status();
    // A panel still opening counts as open; one with another status is left out.
    if (status != Base::UIAnimStatus::IsShow && status != Base::UIAnimStatus::IsShowing) continue;
    (panel->navigation == Base::NavigationType::Screen ? screens : popups)
        .push_back(panel->gameObject().name());
  }
  report["screens"] = screens;
  report["popups"] = popups;
}

}  // namespace

ordered_json GameReport() {
  ordered_json report = ordered_json::object();
  engine::SceneManager& scenes = engine::SceneManager::Get();
  ordered_json loaded = ordered_json::array();
  for (int i = 0; i < scenes.sceneCount(); ++i) loaded.push_back(scenes.GetSceneAt(i).name());
  report["scenes"] = loaded;
  report["active_scene"] = scenes.sceneCount() > 0 ? ordered_json(scenes.GetActiveScene().name()) : nullptr;
  const Base::GameStateManager* states = Base::GameStateManager::instance.get();
  report["state"] = states ? ordered_json(Base::GameStateName(states->current)) : nullptr;
  AddProgress(report);
  AddPanels(report);
  return report;
}

bool WriteGameReport(const std::filesystem::path& path, ordered_json base) {
  // A level report that does not parse comes in as a discarded value and RunGame's {} as null;
  // both start from an empty object here.
  if (!base.is_object()) base = ordered_json::object();
  ordered_json report = GameReport();
  // On a shared key this report's value replaces the one in base, at base's position.
  for (auto& [key, value] : report.items()) base[key] = std::move(value);
  if (engine::AtomicFile::Write(path, base.dump(1) + "\n")) return true;
  engine::Debug::LogError("The report could not be written to " + path.string());
  return false;
}

}  // namespace app
