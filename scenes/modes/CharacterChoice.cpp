/*
 * Turns steering and the get-in key into a character choice, polled once per frame. Until a first
 * character is found, each frame only retries the selection. After that, steering steps the index
 * around the playable list and reselects, and the get-in key hands the current character to the
 * gameplay screen, camera and session, then switches the picker off.
 */
#include "scenes/modes/CharacterChoice.h"

#include <string>

#include "core/GameStateManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerCharacter.h"
#include "gameplay/camera/VirtualCameraController.h"
#include "gameplay/hud/UIGamePlayManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/PreviewMapController.h"
#include "gameplay/rig/CharactersManager.h"
#include "gameplay/session/GameManager.h"
#include "services/FirebaseEvent.h"
#include "services/FirebaseManager.h"

namespace scenes {
namespace {

using namespace Base::Brimwood;

// How far the steering must go, either way, to count as a press.
constexpr float kPress = 0.5f;

CharactersManager* Characters() {
  return CharactersManager::instance.get();
}

int PlayableCount() {
  const CharactersManager* characters = Characters();
  return characters ? static_cast<int>(characters->PlayableCharacters().size()) : 0;
}

}  // namespace

void CharacterChoice::Update() {
  // The character manager may not have the character yet, so selection is retried every frame and
  // input waits for it.
  if (!selected_) SelectChar();
  if (!selected_) return;
  const engine::DrivingInput input = engine::Input::driving();
  // Only crossing the threshold counts: steering of 0, 0.8, 0.9 over three frames moves the choice
  // once, at 0.8. It must fall back to 0.5 or less before the next step right.
  if (input.steer > kPress && lastSteer_ <= kPress) NextCharacter();
  if (input.steer < -kPress && lastSteer_ >= -kPress) PreviousCharacter();
  lastSteer_ = input.steer;
  if (!input.enterExit) return;
  if (engine::PlayerCharacter* player = Characters()->GetCharacter(currentChar)) Play(*player);
}

void CharacterChoice::SelectChar() {
  CharactersManager* characters = Characters();
  engine::PlayerCharacter* character = characters ? characters->GetCharacter(currentChar) : nullptr;
  if (character == nullptr) return;
  // Set only once a character is found; this ends the retries in Update.
  selected_ = true;
  characters->SelectedCharacter(character);
  if (LevelManager* level = LevelManager::Instance.get(); level && level->CMVirtualController)
    level->CMVirtualController->SetFollow(&character->transform());
}

void CharacterChoice::NextCharacter() {
  const int count = PlayableCount();
  if (count == 0) return;
  currentChar = (currentChar + 1) % count;
  SelectChar();
}

void CharacterChoice::PreviousCharacter() {
  const int count = PlayableCount();
  if (count == 0) return;
  // Adding the count first keeps the remainder from going negative: with 4 characters, index 0
  // gives (0 + 4 - 1) % 4 = 3, the last one.
  currentChar = (currentChar + count - 1) % count;
  SelectChar();
}

void CharacterChoice::Play(engine::PlayerCharacter& player) {
  if (UIGamePlayManager* screen = UIGamePlayManager::Instance.get())
    screen->ActivePlayer(player.gameObject());
  if (playerCamera) playerCamera->SetFollow(&player.transform());
  Base::GameStateManager::Play();
  if (GameManager* session = GameManager::Instance.get()) session->CharName(player.gameObject().name());
  if (UserDataManager* progress = UserDataManager::Instance()) {
    const std::int32_t season = progress->GetCurrentRampSeason();
    const std::int32_t level = progress->GetCurrentRampSeasonLevel(season);
    // Only season 0 up to level 9 is logged; level 3 gives an event name ending in "0_3".
    if (season == 0 && level <= 9)
      Base::FirebaseManager::LogEvent(Base::FirebaseEvent::LEVEL_START_EVENT + "0_" + std::to_string(level),
                                      {{Base::FirebaseEvent::USE_CHAR_PARAM, player.gameObject().name()}});
  }
  // The choice is made: its camera and its panel give way to the player's.
  if (auto* preview = engine::World::Current().FindObjectOfType<PreviewMapController>();
      preview && preview->camCharacterGO)
    preview->camCharacterGO->SetActive(false);
  // Deactivating its own object also stops Update, so the choice cannot be played twice.
  gameObject().SetActive(false);
}

}  // namespace scenes
