#include "gameplay/hud/DrivingButton.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/object/World.h"
#include "engine/ui/Selectable.h"
#include "tests/support/EngineFixture.h"

namespace Base::Brimwood {
namespace {

class DrivingButtonTest : public testing_support::EngineFixture {
 protected:
  DrivingButtonTest() { pedal.AddComponent<DrivingButton>().action = engine::DrivingAction::Throttle; }
  static void Press(engine::ui::Selectable& button) { button.OnPointerDown({}); }
  /// The throttle once the button's frame has been read and the input system has applied it.
  float throttle() {
    StepFrames(2);
    return engine::Input::driving().throttle;
  }

  engine::GameObject& pedal = engine::CreateGameObject("Pedal");
};

TEST_F(DrivingButtonTest, FollowsItsButtonThroughTheButtonBeingReplaced) {
  engine::InputSystem input(engine());  // gone before the fixture ends the engine
  auto& first = pedal.AddComponent<engine::ui::Selectable>();
  StepFrames();
  Press(first);
  EXPECT_GT(throttle(), 0) << "held while pressed";

  engine::DestroyImmediate(first);
  EXPECT_EQ(throttle(), 0) << "let go with its button gone";

  Press(pedal.AddComponent<engine::ui::Selectable>());
  EXPECT_GT(throttle(), 0) << "a new button drives it again";
}

}  // namespace
}  // namespace Base::Brimwood
