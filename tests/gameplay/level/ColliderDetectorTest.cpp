// The hit-area test aid: a click casts a ray forward; meeting its namesake tints it green until release.
#include "gameplay/level/ColliderDetector.h"

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/object/World.h"
#include "tests/support/PhysicsObjects.h"
#include "tests/support/SystemFixture.h"

namespace Base::Brimwood {
namespace {

// Builds an object with an image and a detector, puts a box in front of it and clicks through
// injected mouse input, then reads the log and the image's colour. The detector's object stays at
// the origin, so a box centred at z = 10 lies straight ahead. Whether the two names are equal
// decides the tint.
class ColliderDetectorTest : public testing_support::SystemFixture<engine::InputSystem> {
 protected:
  ColliderDetector& Detector(const std::string& name) {
    engine::World::Build build(engine::World::Current());
    engine::GameObject& object = engine::CreateGameObject(name);
    image = object.AddComponent<engine::ui::Image>();
    // A colour unlike both white and the green tint, so that a restored colour can be told from a
    // default one.
    image->color = engine::Color(0.2f, 0.3f, 0.4f, 1);
    return object.AddComponent<ColliderDetector>();
  }
  void Click(bool down) {
    system().InjectKey(engine::KeyCode::Mouse0, down);
    // The injected key takes effect in a frame, so each press or release needs one step.
    StepFrames(1);
  }

  engine::Ref<engine::ui::Image> image;
};

TEST_F(ColliderDetectorTest, ItsNamesakeHitTintsItGreenUntilRelease) {
  Detector("BtnPlay");
  testing_support::StaticBox("BtnPlay", {0, 0, 10}, {2, 2, 1});
  Click(true);
  EXPECT_TRUE(log().Contains("RaycastHit3D:BtnPlay"));
  EXPECT_EQ(image->color, engine::Color(0, 1, 0, 1));
  Click(false);
  EXPECT_EQ(image->color, engine::Color(0.2f, 0.3f, 0.4f, 1));
}

TEST_F(ColliderDetectorTest, AnotherObjectIsLoggedButNotTinted) {
  Detector("BtnPlay");
  // Same place and size as in the other test; only the name differs, so the name alone must
  // prevent the tint.
  testing_support::StaticBox("BtnShop", {0, 0, 10}, {2, 2, 1});
  Click(true);
  EXPECT_TRUE(log().Contains("RaycastHit3D:BtnShop"));
  EXPECT_EQ(image->color, engine::Color(0.2f, 0.3f, 0.4f, 1));
}

}  // namespace
}  // namespace Base::Brimwood
