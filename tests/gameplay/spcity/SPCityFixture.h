// A Special City session on a code-built city, driven frame by frame: the mode scene
// "SpecialCityGamePlay" (session, event component, the city screen with its coin counter, coin icon,
// Special City event widgets and three plain offer panels, the city's car and character managers with
// three car slots and character slot 0) and the level scene "SpecialCityLevel" on top of it (flat ground,
// a pit volume under it, a special coin at z = 30), over the service stand-ins with an ads manager and
// analytics ready. Plain test templates stand in for every catalogue car (tagged "Player") and character.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Constant.h"
#include "core/GameStateManager.h"
#include "core/MainThreadDispatcher.h"
#include "core/UIAnim.h"
#include "core/UIAnimManager.h"
#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleBurst.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/CarFactory.h"
#include "engine/vehicle/PlayerCharacter.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "gameplay/level/AdsItemCollectableCoinController.h"
#include "gameplay/level/OutLevelController.h"
#include "gameplay/missions/EventAirTimeSPCity.h"
#include "gameplay/missions/EventDriftMeterSPCity.h"
#include "gameplay/missions/EventsShowerController.h"
#include "gameplay/missions/SubMissionsProgressController.h"
#include "gameplay/spcity/CarsSpecialCityManager.h"
#include "gameplay/spcity/CharacterSpecialCityManager.h"
#include "gameplay/spcity/SPCityGameManager.h"
#include "gameplay/spcity/UISPCityGamePlayManager.h"
#include "tests/gameplay/ModeSessionFixture.h"
#include "tests/gameplay/missions/EventWidgets.h"
#include "tests/support/PhysicsObjects.h"

namespace Base::Brimwood {

class SPCityFixture : public ModeSessionFixture {
 protected:
  using Kind = SubMissionGameData::ESubMissionType;

  /// Where the car slots stand, along +X.
  static constexpr float kSlotX[] = {0, 10, 20};
  static constexpr float kCoinZ = 30;

  SPCityFixture() {
    for (const CarItemData& item : catalogue().GetCarData().itemDatas) RegisterCar(item.id);
    for (const CharacterItemData& item : catalogue().GetCharData().itemDatas) RegisterCharacter(item.id);
    scenes().RegisterScene(std::string(Constant::SPCITY_SCENE_GAMEPLAY),
                           [this](engine::Scene&) { BuildModeScene(); });
    scenes().RegisterScene(std::string(Constant::SPCITY_LEVEL), [this](engine::Scene&) { BuildCity(); });
  }
  ~SPCityFixture() override { Constant::SPCITY_PLAY_SESSION_TIME = 60; }

  static int Completions() { return engine::Prefs::GetInt(std::string(Constant::COMPLETE_COUNT), 0); }

  /// Opens the city the way the menu does: the mode scene, the city on top, then Special City as the
  /// current mode (the character manager has already put the player into the car and requested Play).
  void OpenCity() {
    ASSERT_TRUE(scenes().LoadScene(Constant::SPCITY_SCENE_GAMEPLAY));
    StepFrames(1);
    ASSERT_TRUE(scenes().LoadScene(Constant::SPCITY_LEVEL, engine::LoadSceneMode::Additive));
    session = SPCityGameManager::Current();
    ASSERT_NE(session, nullptr);
    session->CurrentMode(ModeData::ModeType::SpecialCity);
    StepFrames(2);
    pit = engine::FindObjectOfType<OutLevelController>();
    coin = engine::FindObjectOfType<AdsItemCollectableCoinController>();
    car = cars->currentCar;
    ASSERT_TRUE(car && pit && coin);
    car->usePlayerInput = false;  // the test drives through the inputs
  }

  /// An interstitial is due (the last full-screen ad was long ago), or not (one was just shown).
  static void InterstitialDue(bool due) {
    Ads::AdsManager::lastTimeShowAd =
        engine::Time::unscaledTicks() - (due ? 600 : 0) * engine::TimeState::kTicksPerSecond;
  }
  /// Runs the period out: steps until the timer has gone, or `limit` seconds.
  bool RunThePeriodOut(double limit = 200) {
    return RunUntil([&] { return GameStateManager::CurrentState() != GameState::Play; },
                    static_cast<int>(limit * 60));
  }
  /// The offer panel now showing or shown, or nullptr.
  UIAnim* OpenOffer() const {
    for (UIAnim* offer : {removeAds.get(), x2.get(), x3.get()})
      if (offer->status() != UIAnimStatus::IsHide) return offer;
    return nullptr;
  }
  /// Puts an open offer away at once (its hide callback runs).
  void HideOffer(UIAnim& offer) {
    offer.Hide();
    offer.CompleteAnimation();
    StepFrames(1);
  }
  /// The coin icons now under the screen.
  int FlyingIcons() const {
    int count = 0;
    for (const auto& child : screen->gameObject().children())
      if (child->name() == "CoinIcon") ++count;
    return count;
  }
  std::optional<nlohmann::ordered_json> LastEvent(const std::string& name) {
    std::optional<nlohmann::ordered_json> found;
    for (const auto& event : services().analytics().Events())
      if (event["name"] == name) found = event;
    return found;
  }

  SPCityGameManager* session = nullptr;
  engine::Ref<SubMissionsProgressController> events;
  engine::Ref<UISPCityGamePlayManager> screen;
  engine::Ref<CarsSpecialCityManager> cars;
  engine::Ref<CharacterSpecialCityManager> characters;
  engine::Ref<UIAnim> removeAds, x2, x3;
  engine::Ref<engine::CarController> car;
  engine::Ref<OutLevelController> pit;
  engine::Ref<AdsItemCollectableCoinController> coin;

 private:
  void RegisterCar(int id) {
    world().RegisterTemplate(Constant::CarTemplate(id), [](engine::Transform* parent) -> engine::GameObject& {
      engine::GameObject& car = engine::CarFactory::Build(parent, {});
      car.tag = std::string(Constant::PLAYER_TAG);
      return car;
    });
  }
  void RegisterCharacter(int id) {
    world().RegisterTemplate(
        Constant::CharacterTemplate(id), [id](engine::Transform* parent) -> engine::GameObject& {
          engine::GameObject& person = engine::CreateGameObject("char_" + std::to_string(id), parent);
          person.AddComponent<engine::PlayerCharacter>().SetEnabled(false);
          return person;
        });
  }

  /// A panel of the screen that slides in and out like an offer.
  engine::Ref<UIAnim> Offer(const char* name, engine::Transform& parent) {
    engine::GameObject& object = engine::ui::CreateUiObject(name, &parent);
    static_cast<engine::ui::RectTransform&>(object.transform()).SetSizeDelta({600, 400});
    auto& anim = object.AddComponent<UIAnim>();
    return anim;
  }

  void BuildModeScene() {
    session = &engine::CreateGameObject("SPCityGameManager").AddComponent<SPCityGameManager>();
    events = engine::CreateGameObject("Events").AddComponent<SubMissionsProgressController>();
    engine::GameObject& canvas = engine::ui::CreateUiObject("GamePlay");
    canvas.AddComponent<engine::ui::Canvas>();
    canvas.AddComponent<UIAnimManager>();  // the offers slide within the screen
    screen = canvas.AddComponent<UISPCityGamePlayManager>();
    engine::GameObject& counter = engine::ui::CreateUiObject("Coins", &canvas.transform());
    counter.transform().SetLocalPosition({800, 450, 0});
    screen->moneyUITransform = static_cast<engine::ui::RectTransform&>(counter.transform());
    screen->iconMoneyTemplate = {"CoinIcon", [](engine::Transform* parent) -> engine::GameObject& {
                                   return engine::ui::CreateUiObject("CoinIcon", parent);
                                 }};
    EventsShowerController& shower = EventStack(&canvas.transform());
    shower.eventDriftMeterTemplate = WithMoneyIcon(Widget<EventDriftMeterSPCity>("DriftMeterSPCity"));
    shower.eventAirTimeTemplate = WithMoneyIcon(Widget<EventAirTimeSPCity>("AirTimeSPCity"));
    screen->eventsShowerController = shower;
    removeAds = Offer("RemoveAds", canvas.transform());
    x2 = Offer("X2Coins", canvas.transform());
    x3 = Offer("X3Coins", canvas.transform());
    screen->uiRemoveAds = removeAds;
    screen->uiX2Coins = x2;
    screen->uiX3Coins = x3;

    engine::GameObject& carsObject = engine::CreateGameObject("Cars");
    cars = carsObject.AddComponent<CarsSpecialCityManager>();
    for (float x : kSlotX) {
      engine::GameObject& slot = engine::CreateGameObject("CarSlot", &carsObject.transform());
      slot.transform().SetPosition({x, 0.8f, 0});
      cars->carSlots.emplace_back(slot.transform());
    }
    engine::GameObject& peopleObject = engine::CreateGameObject("Characters");
    characters = peopleObject.AddComponent<CharacterSpecialCityManager>();
    engine::GameObject& slot = engine::CreateGameObject("CharacterSlot", &peopleObject.transform());
    slot.transform().SetPosition({-5, 0, 0});
    characters->characterSlots.emplace_back(slot.transform());
  }

  /// The widget template with the "Money/Icon" child the coins fly from.
  static engine::Prefab WithMoneyIcon(engine::Prefab widget) {
    return {
        widget.name, [build = widget.build](engine::Transform* parent) -> engine::GameObject& {
          engine::GameObject& object = build(parent);
          engine::GameObject& money = engine::ui::CreateUiObject("Money", &object.transform());
          engine::ui::CreateUiObject("Icon", &money.transform()).transform().SetLocalPosition({100, 0, 0});
          return object;
        }};
  }

  void BuildCity() {
    testing_support::StaticBox("Ground", {0, -0.5f, 0}, {600, 1, 600});
    testing_support::TriggerBox("Pit", {0, -60, 0}, {2000, 100, 2000}).AddComponent<OutLevelController>();
    engine::World::Build build(engine::World::Current());
    engine::GameObject& special = testing_support::TriggerBox("SpecialCoin", {0, 1, kCoinZ}, {3, 2, 2});
    auto& pickup = special.AddComponent<AdsItemCollectableCoinController>();
    pickup.collider = special.GetComponent<engine::Collider>();
    pickup.item = engine::CreateGameObject("Item", &special.transform());
    engine::GameObject& effect = engine::CreateGameObject("Effect", &special.transform());
    pickup.particle = effect.AddComponent<engine::ParticleBurst>();
    effect.SetActive(false);
  }
};

}  // namespace Base::Brimwood
