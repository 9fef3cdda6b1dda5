/*
 * Spawns the saved character at slot 0, registers and selects it, enters the Play state and then
 * seats it in the city car. The cars manager must have spawned its car beforehand, because the
 * last step reads currentCar; without one the character stays on foot with the game already in
 * Play.
 */
#include "gameplay/spcity/CharacterSpecialCityManager.h"

#include <string>

#include "core/Constant.h"
#include "core/GameStateManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/log/Debug.h"
#include "engine/object/World.h"
#include "engine/resources/Resources.h"
#include "engine/vehicle/PlayerCharacter.h"
#include "gameplay/hud/UIGamePlayManager.h"
#include "gameplay/rig/PlayerVehicleEntry.h"
#include "gameplay/session/GameManager.h"
#include "gameplay/spcity/CarsSpecialCityManager.h"

namespace Base::Brimwood {

void CharacterSpecialCityManager::SpawnCharacter() {
  const UserDataManager* progress = UserDataManager::Instance();
  const std::string name = Constant::CharacterTemplate(progress ? progress->GetCurrentCharacter() : 0);
  const engine::Prefab* prefab = engine::Resources::LoadTemplate(name);
  if (prefab == nullptr) {
    engine::Debug::LogError("CharacterSpecialCityManager: no character template '" + name + "'");
    return;
  }
  // Checked before anything is instantiated, so a missing slot leaves no stray character in the
  // scene.
  if (characterSlots.empty() || !characterSlots.front()) {
    engine::Debug::LogError("CharacterSpecialCityManager: no character slot 0 in the city");
    return;
  }
  engine::GameObject& object = engine::Instantiate(*prefab, &transform());
  object.transform().SetPosition(characterSlots.front()->position());
  object.transform().SetRotation(characterSlots.front()->rotation());
  auto* character = object.GetComponent<engine::PlayerCharacter>();
  if (character == nullptr) {
    engine::Debug::LogError("CharacterSpecialCityManager: '" + name + "' cannot walk");
    return;
  }
  // Registered before Play, which takes no argument and fetches its character through
  // GetCharacter(0).
  playableCharacters.emplace_back(character);
  selectedCharacter = character;
  Play();
  const CarsSpecialCityManager* cars = CarsSpecialCityManager::Current();
  if (cars == nullptr || !cars->currentCar) {
    engine::Debug::LogError("CharacterSpecialCityManager: no car to put '" + name + "' into");
    return;
  }
  // Comes after Play, so the driving controls Enter shows are set last, over whatever ActivePlayer
  // set up for the walking character.
  PlayerVehicleEntry::Enter(*character, *cars->currentCar);
}

void CharacterSpecialCityManager::Play() {
  engine::PlayerCharacter* character = GetCharacter(0);
  // Without a character the state does not change either, so the period does not start.
  if (character == nullptr) return;
  if (UIGamePlayManager* screen = UIGamePlayManager::Instance.get())
    screen->ActivePlayer(character->gameObject());
  GameStateManager::Play();
  if (GameManager* session = GameManager::Instance.get()) session->CharName(character->gameObject().name());
}

}  // namespace Base::Brimwood
