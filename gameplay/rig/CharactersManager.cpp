/*
 * Walks the catalogue once at start and creates each owned character at the next free slot. The
 * created characters are kept in a list whose order follows the slots, and other code fetches them
 * from it by index. Choosing one is a separate step, so nothing is selected by the spawning
 * itself.
 */
#include "gameplay/rig/CharactersManager.h"

#include <string>

#include "core/Constant.h"
#include "core/SingleInstance.h"
#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/log/Debug.h"
#include "engine/object/World.h"
#include "engine/resources/Resources.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerCharacter.h"

namespace Base::Brimwood {

void CharactersManager::Awake() {
  ClaimInstance(instance, *this, InstanceRule::LatestWins);
  transform().SetParent(nullptr);
}

void CharactersManager::Start() {
  SpawnCharacter();
}

void CharactersManager::SpawnCharacter() {
  UserDataManager* progress = UserDataManager::Instance();
  // Counts placed characters, not catalogue entries. If the first and third characters are owned,
  // they take slots 0 and 1, leaving no gap.
  std::size_t slot = 0;
  for (const CharacterItemData& item : GameDataManager::Instance()->GetCharData().itemDatas) {
    if (progress == nullptr || !progress->IsItemUnlocked(item)) continue;
    const std::string name = Constant::CharacterTemplate(item.id);
    const engine::Prefab* prefab = engine::Resources::LoadTemplate(name);
    if (prefab == nullptr) {
      engine::Debug::LogError("CharactersManager: no character template '" + name + "'");
      // A missing template uses up no slot, so the next owned character takes the place.
      continue;
    }
    if (slot >= characterSlots.size() || !characterSlots[slot]) {
      engine::Debug::LogError("CharactersManager: no character slot " + std::to_string(slot) + " for '" +
                              name + "'");
      // Ends the whole spawning, unlike a missing template: later characters would need this same
      // slot, as the counter has not moved.
      return;
    }
    engine::GameObject& character = engine::Instantiate(*prefab, &transform());
    character.transform().SetPosition(characterSlots[slot]->position());
    character.transform().SetRotation(characterSlots[slot]->rotation());
    ++slot;
    // Added even when the template has no PlayerCharacter, which keeps list indices in step with
    // slot numbers.
    playableCharacters.emplace_back(character.GetComponent<engine::PlayerCharacter>());
  }
}

engine::PlayerCharacter* CharactersManager::GetCharacter(std::int32_t index) const {
  // The negative test must come before the cast, which would turn -1 into a huge unsigned value.
  if (index < 0 || static_cast<std::size_t>(index) >= playableCharacters.size()) return nullptr;
  return playableCharacters[static_cast<std::size_t>(index)].get();
}

}  // namespace Base::Brimwood
