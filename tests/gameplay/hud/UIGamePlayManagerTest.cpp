// The gameplay screen's base: speed and nitro readouts, on-foot and driving controls, the pause button on
// the global state and the repair button's warning colours.
#include "gameplay/hud/UIGamePlayManager.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/GameStateManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColorUtility.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/PlayerCharacter.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "tests/support/DrivingWorld.h"
#include "tests/support/EngineFixture.h"

namespace Base::Brimwood {
namespace {

// Builds a screen with the controls its tests need, then drives it through direct calls, button
// clicks and stepped frames, reading results back from the widgets. Vehicle data flows from the
// current player vehicle into the readouts and the repair state, which in turn sets colours and a
// timed fade on the icon. The game state, the current vehicle and the screen's Instance are
// static, so the fixture creates the state manager first and clears the vehicle at the end. The
// last tests cover the damage thresholds, first alone and then with a real crash.
class UIGamePlayManagerTest : public testing_support::EngineFixture {
 protected:
  UIGamePlayManagerTest() {
    engine::CreateGameObject("GameStateManager").AddComponent<GameStateManager>();
    // Lives until the constructor returns, so the screen's fields are all assigned within one
    // build.
    engine::World::Build build(world());
    engine::GameObject& canvas = engine::ui::CreateUiObject("GamePlay");
    canvas.AddComponent<engine::ui::Canvas>();
    screen = canvas.AddComponent<UIGamePlayManager>();
    auto child = [&](const char* name) -> engine::GameObject& {
      return engine::ui::CreateUiObject(name, &canvas.transform());
    };
    screen->UICanvas = *canvas.GetComponent<engine::ui::Canvas>();
    screen->playerCamera = engine::CreateGameObject("PlayerCamera");
    screen->vehicleCamera = engine::CreateGameObject("VehicleCamera");
    screen->uiControlCharacter = child("ControlsCharacter");
    screen->uiControlCar = child("ControlsCar");
    screen->btnPause = child("BtnPause").AddComponent<engine::ui::Button>();
    screen->nosImg = child("Nitro").AddComponent<engine::ui::Image>();
    screen->carSpeedTxt = child("Speed").AddComponent<engine::ui::Text>();
    screen->imgRepairBG = child("RepairBG").AddComponent<engine::ui::Image>();
    screen->imgRepair = child("Repair").AddComponent<engine::ui::Image>();
  }
  ~UIGamePlayManagerTest() override { engine::PlayerVehicles::SetCurrent(nullptr); }

  static engine::Color Hex(const char* text) {
    engine::Color c;
    engine::ui::ColorUtility::TryParseHtmlString(text, c);
    return c;
  }
  float IconAlpha() const { return screen->imgRepair->color.a; }

  engine::Ref<UIGamePlayManager> screen;
};

TEST_F(UIGamePlayManagerTest, SpeedIsAWholeNumberAndTheGaugeIsTheNitroShareOfAHundred) {
  testing_support::FlatGround();
  engine::CarController& car = testing_support::ParkedCar();
  engine::PlayerVehicles::SetCurrent(&car);
  car.nitro = 25;
  StepFrames(1);
  EXPECT_FLOAT_EQ(screen->nosImg->fillAmount, 0.25f);
  EXPECT_EQ(screen->carSpeedTxt->text(), "0");
  // Velocity is in metres per second and the text in km/h, so 87.6 / 3.6 gives 87.6 km/h. It must
  // read 88: cutting off the fraction would give 87.
  car.GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 87.6f / 3.6f});
  // Called directly, without a frame, so physics can't change the velocity before it is read.
  screen->GetCarValues();
  EXPECT_EQ(screen->carSpeedTxt->text(), "88");
  car.GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, -12.2f / 3.6f});
  screen->GetCarValues();
  EXPECT_EQ(screen->carSpeedTxt->text(), "12");  // reversing reads as a speed too
}

TEST_F(UIGamePlayManagerTest, WithoutAPlayerVehicleTheReadoutsStayAsTheyAre) {
  // The readout writes whole numbers, so this text can survive only if nothing is written.
  screen->carSpeedTxt->SetText("--");
  screen->nosImg->fillAmount = 0.5f;
  StepFrames(2);
  EXPECT_EQ(screen->carSpeedTxt->text(), "--");
  EXPECT_EQ(screen->nosImg->fillAmount, 0.5f);
}

TEST_F(UIGamePlayManagerTest, SwitchControlShowsTheWalkingOrTheDrivingSide) {
  for (bool isCharacter : {true, false}) {
    SCOPED_TRACE(isCharacter ? "on foot" : "driving");
    screen->SwitchControl(isCharacter);
    EXPECT_EQ(screen->playerCamera->activeSelf(), isCharacter);
    EXPECT_EQ(screen->uiControlCharacter->activeSelf(), isCharacter);
    EXPECT_EQ(screen->vehicleCamera->activeSelf(), !isCharacter);
    EXPECT_EQ(screen->uiControlCar->activeSelf(), !isCharacter);
  }
}

TEST_F(UIGamePlayManagerTest, ActivePlayerSwitchesTheCharacterOnAndShowsTheWalkingControls) {
  engine::GameObject* player = nullptr;
  {
    engine::World::Build build(world());
    player = &engine::CreateGameObject("Player");
    // Both components start disabled, so finding them enabled later shows that ActivePlayer did
    // it.
    player->AddComponent<engine::AudioSource>().SetEnabled(false);
    player->AddComponent<engine::PlayerCharacter>().SetEnabled(false);
  }
  // Starts from the driving side, so that the walking controls have to be switched back on.
  screen->SwitchControl(false);
  screen->ActivePlayer(*player);
  EXPECT_TRUE(player->GetComponent<engine::AudioSource>()->enabled());
  EXPECT_TRUE(player->GetComponent<engine::PlayerCharacter>()->enabled());
  EXPECT_TRUE(screen->uiControlCharacter->activeSelf());
  EXPECT_FALSE(screen->uiControlCar->activeSelf());
}

TEST_F(UIGamePlayManagerTest, ThePauseButtonRequestsPauseOnlyWhileTheScreenIsEnabled) {
  GameStateManager::Play();
  screen->SetEnabled(false);
  // Invokes the click handlers directly. The disabled screen must not respond, so the state
  // remains Play.
  screen->btnPause->onClick();
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
  screen->SetEnabled(true);
  screen->btnPause->onClick();
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Pause);
}

TEST_F(UIGamePlayManagerTest, TheFirstScreenIsTheInstanceForItsLife) {
  EXPECT_EQ(UIGamePlayManager::Instance.get(), screen.get());
  UIGamePlayManager& second = engine::ui::CreateUiObject("Second").AddComponent<UIGamePlayManager>();
  EXPECT_EQ(UIGamePlayManager::Instance.get(), screen.get());
  engine::DestroyImmediate(screen->gameObject());
  // The second screen isn't promoted when the first goes: Instance becomes empty although another
  // screen is still alive.
  EXPECT_FALSE(UIGamePlayManager::Instance);
  (void)second;
}

TEST_F(UIGamePlayManagerTest, EachRepairStateHasItsColourFadeAndRepeat) {
  struct Case {
    RepairState state;
    const char* color;
    float fadeTo;
    float seconds;
    bool loops;
  };
  // None comes last, so it has to stop a fade that is still looping and bring the icon back to
  // full alpha.
  const Case cases[] = {
      {RepairState::Alert, "#f13838", 0.3f, 0.5f, true},
      {RepairState::Waring, "#f1e838", 0.3f, 1.0f, true},
      {RepairState::None, "#ffffff", 1.0f, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    screen->SetRepairStatus(c.state);
    EXPECT_EQ(screen->currentRepairState, c.state);
    engine::Color expected = Hex(c.color);
    EXPECT_EQ(screen->imgRepairBG->color, expected);
    // The fade owns the icon's alpha, so the current value is copied in and just red, green and
    // blue are compared.
    expected.a = screen->imgRepair->color.a;
    EXPECT_EQ(screen->imgRepair->color, expected);
    if (c.seconds > 0) {
      StepSeconds(c.seconds / 2);
      // The fade runs from 1 down to fadeTo, so halfway to 0.3 is (1 + 0.3) / 2 = 0.65.
      EXPECT_NEAR(IconAlpha(), (1 + c.fadeTo) / 2, 0.02f);  // linear
      // Stops one frame short of the end, before the loop wraps. For Alert that is 0.483 s of 0.5,
      // where alpha is about 0.323, inside the tolerance of 0.03.
      StepSeconds(c.seconds / 2 - 1.0 / 60);
      EXPECT_NEAR(IconAlpha(), c.fadeTo, 0.03f);
      StepSeconds(c.seconds / 2);
      // Alert is now 0.733 s in, which is 0.233 s into its second run: alpha is about 0.673, still
      // within 0.03 of 0.65.
      EXPECT_NEAR(IconAlpha(), (1 + c.fadeTo) / 2, 0.03f);  // it started over
    } else {
      StepFrames(2);
      EXPECT_EQ(IconAlpha(), 1.0f);
    }
  }
}

TEST_F(UIGamePlayManagerTest, SettingTheSameRepairStateAgainDoesNotRestartItsAnimation) {
  screen->SetRepairStatus(RepairState::Waring);
  StepSeconds(0.5);
  const float alpha = IconAlpha();
  // Half of the one-second fade has passed, so alpha is near 0.65. It must be clearly below 1, or
  // a restart would go unnoticed.
  ASSERT_LT(alpha, 0.8f);
  screen->SetRepairStatus(RepairState::Waring);
  EXPECT_EQ(IconAlpha(), alpha);
  StepFrames(1);
  EXPECT_LT(IconAlpha(), alpha);  // still on its way down
}

}  // namespace
}  // namespace Base::Brimwood

namespace Base::Brimwood {
namespace {

// Both limits belong to the higher state: 49.9 is still None and 50 is Waring, 79.9 is Waring and
// 80 is Alert. RepairStateFor is static, so no screen or world is needed.
TEST(RepairStateForTest, TheButtonWarnsFromHalfTheDamageAndAlertsFromFourFifths) {
  const std::pair<float, RepairState> cases[] = {{0, RepairState::None},    {49.9f, RepairState::None},
                                                 {50, RepairState::Waring}, {79.9f, RepairState::Waring},
                                                 {80, RepairState::Alert},  {100, RepairState::Alert}};
  for (const auto& [damage, state] : cases)
    EXPECT_EQ(UIGamePlayManager::RepairStateFor(damage), state) << damage;
}

TEST_F(UIGamePlayManagerTest, TheRepairButtonFollowsThePlayersCarDamage) {
  testing_support::FlatGround();
  engine::GameObject& wall = engine::CreateGameObject("Wall");
  // The wall is 1 deep, so its near face is at z = 89.5. A car that got past 80 had the whole
  // run-up, which ties the damage to this wall.
  wall.transform().SetPosition({0, 1.5f, 90});
  wall.AddComponent<engine::BoxCollider>().SetSize({30, 3, 1});
  engine::CarController& car = testing_support::ParkedCar();
  engine::PlayerVehicles::SetCurrent(&car);
  car.usePlayerInput = false;
  car.throttle = 1;
  ASSERT_TRUE(RunUntil([&] { return car.damage() >= UIGamePlayManager::kWaringDamage; }, 900));
  // Gives the screen a frame to read the new damage.
  StepFrames(1);
  EXPECT_GT(car.transform().position().z, 80);  // it hit the wall
  EXPECT_NE(screen->currentRepairState, RepairState::None);
  // The crash may end in either warning state, so the expected one is worked out from the damage
  // actually taken.
  EXPECT_EQ(screen->currentRepairState, UIGamePlayManager::RepairStateFor(car.damage()));
  car.Repair();
  StepFrames(1);
  EXPECT_EQ(screen->currentRepairState, RepairState::None);
}

}  // namespace
}  // namespace Base::Brimwood
