// Boosting in a Dodi Dere level feeds the NitroMeter sub mission: five units a second of boost.
#include <gtest/gtest.h>

#include "engine/object/World.h"
#include "gameplay/rig/CarNitroController.h"
#include "tests/gameplay/RampLevelFixture.h"

namespace Base::Brimwood {
namespace {

class CarNitroMeterTest : public RampLevelFixture {
 protected:
  float NitroMeter() const { return subMissions->GetCurrentProgress(Kind::NitroMeter); }
};

TEST_F(CarNitroMeterTest, EachSecondOfBoostAddsFiveUnitsOnceTheMainMissionRuns) {
  StartLevel();
  {
    engine::World::Build build(world());
    car->gameObject().AddComponent<CarNitroController>().car = car;
  }
  car->throttle = 1;
  car->boost = true;
  StepSeconds(0.5);
  EXPECT_EQ(NitroMeter(), 0);  // before the start line nothing counts
  CrossStartLine();
  const float before = NitroMeter();
  StepSeconds(1);
  EXPECT_NEAR(NitroMeter() - before, 5, 0.1f);
  car->boost = false;
  StepSeconds(1);
  EXPECT_NEAR(NitroMeter() - before, 5, 0.1f);
}

}  // namespace
}  // namespace Base::Brimwood
