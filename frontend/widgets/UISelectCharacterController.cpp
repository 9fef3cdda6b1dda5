/*
 * Steps through the playable characters and starts the game with one of them. The next and
 * previous buttons move currentChar and call SelectChar, which selects that character, points the
 * level's camera at it and rebinds the play button; until SelectChar has run, this class gives
 * that button no handler. The play button and the enterExit input both end in Play, which hands
 * the screen, camera and game state over and hides this object.
 */
#include "frontend/widgets/UISelectCharacterController.h"

#include <string>

#include "core/GameStateManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerCharacter.h"
#include "frontend/ResultLoads.h"
#include "gameplay/camera/VirtualCameraController.h"
#include "gameplay/hud/UIGamePlayManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/PreviewMapController.h"
#include "gameplay/rig/CharactersManager.h"
#include "gameplay/session/GameManager.h"
#include "services/FirebaseEvent.h"
#include "services/FirebaseManager.h"

namespace Base::Brimwood {
namespace {

/// The last level of season 0 whose start is logged with the character played.
constexpr std::int32_t kLastLoggedLevel = 9;

CharactersManager* Characters() {
  return CharactersManager::instance.get();
}

std::int32_t PlayableCount() {
  const CharactersManager* characters = Characters();
  return characters ? static_cast<std::int32_t>(characters->PlayableCharacters().size()) : 0;
}

}  // namespace

void UISelectCharacterController::OnEnable() {
  // Clearing first keeps a repeated enable from stacking a second set of handlers, which would
  // step twice per press.
  listeners_.clear();
  const std::pair<engine::Ref<engine::ui::Button>*, void (UISelectCharacterController::*)()> bindings[] = {
      {&nextBtn, &UISelectCharacterController::NextCharacter},
      {&prevBtn, &UISelectCharacterController::PreviousCharacter},
      {&backBtn, &UISelectCharacterController::BackToHome},
  };
  for (const auto& [button, action] : bindings)
    if (*button) listeners_.emplace_back((*button)->onClick.Add([this, action] { (this->*action)(); }));
}

void UISelectCharacterController::OnDisable() {
  listeners_.clear();
}

void UISelectCharacterController::Update() {
  // This path looks up currentChar itself, so it does not depend on SelectChar having bound the
  // play button.
  if (!engine::Input::driving().enterExit) return;
  if (CharactersManager* characters = Characters())
    if (engine::PlayerCharacter* character = characters->GetCharacter(currentChar)) Play(*character);
}

void UISelectCharacterController::SelectChar() {
  CharactersManager* characters = Characters();
  engine::PlayerCharacter* character = characters ? characters->GetCharacter(currentChar) : nullptr;
  // When the lookup fails, the earlier selection, camera target and play handler all stay as they
  // were.
  if (character == nullptr) return;
  characters->SelectedCharacter(character);
  if (LevelManager* level = LevelManager::Instance.get(); level && level->CMVirtualController)
    level->CMVirtualController->SetFollow(&character->transform());
  // The previous handler captured the previous character, so it is dropped before a new one is
  // added; otherwise one press could play both.
  play_ = {};
  if (!playBtn) return;
  // The handler keeps a Ref and tests it at the press, so an empty one plays nothing.
  engine::Ref<engine::PlayerCharacter> chosen(*character);
  play_ = playBtn->onClick.Add([this, chosen] {
    if (chosen) Play(*chosen);
  });
}

void UISelectCharacterController::NextCharacter() {
  const std::int32_t count = PlayableCount();
  // An empty list must leave here, because the remainder below would divide by zero.
  if (count == 0) return;
  currentChar = (currentChar + 1) % count;
  SelectChar();
}

void UISelectCharacterController::PreviousCharacter() {
  const std::int32_t count = PlayableCount();
  if (count == 0) return;
  // Adding count first keeps the left side from going negative, as a C++ remainder takes its sign:
  // with 3 characters, index 0 gives (0 + 3 - 1) % 3 = 2, not -1.
  currentChar = (currentChar + count - 1) % count;
  SelectChar();
}

void UISelectCharacterController::Play(engine::PlayerCharacter& player) {
  if (UIGamePlayManager* screen = UIGamePlayManager::Instance.get())
    screen->ActivePlayer(player.gameObject());
  if (playerCamera) playerCamera->SetFollow(&player.transform());
  GameStateManager::Play();
  // The choice is made: the picker's camera and panel give way to the player's.
  if (auto* preview = engine::World::Current().FindObjectOfType<PreviewMapController>();
      preview && preview->camCharacterGO)
    preview->camCharacterGO->SetActive(false);
  gameObject().SetActive(false);
  const std::string name = player.gameObject().name();
  if (GameManager* session = GameManager::Instance.get()) session->CharName(name);
  UserDataManager* progress = UserDataManager::Instance();
  // Play has already begun by this point, so missing progress data costs only the logged event.
  if (progress == nullptr) return;
  const std::int32_t season = progress->GetCurrentRampSeason();
  const std::int32_t level = progress->GetCurrentRampSeasonLevel(season);
  // In season 0, level 3 logs LEVEL_START_EVENT followed by "0_3" with the character's name; level
  // 10, or another season, logs nothing.
  if (season == 0 && level <= kLastLoggedLevel)
    FirebaseManager::LogEvent(FirebaseEvent::LEVEL_START_EVENT + "0_" + std::to_string(level),
                              {{FirebaseEvent::USE_CHAR_PARAM, name}});
}

void UISelectCharacterController::BackToHome() {
  LoadMenu();
}

}  // namespace Base::Brimwood
