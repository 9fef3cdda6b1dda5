// The level's save points and out-of-level volumes on a ramp level: numbering, the current save point,
// and falls reported only while playing and never twice for one fall.
#include "gameplay/level/LevelManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/gameplay/RampLevelFixture.h"
#include "tests/support/PhysicsObjects.h"

namespace Base::Brimwood {
namespace {

// Moves the car between save points and the pit by teleport and checks the level's numbering, its
// current save point and the respawns the session has left. The level reports a fall and the
// session pays for it, so the falls are judged by the session's count and the logged events.
// Stepping frames after a teleport lets the volumes notice the car.
class LevelManagerTest : public RampLevelFixture {};

TEST_F(LevelManagerTest, SavePointsAreNumberedInHierarchyOrderAndTheLastReachedIsCurrent) {
  StartLevel();
  ASSERT_EQ(level->savePoints.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(level->savePoints[static_cast<std::size_t>(i)]->SavePointIndex(), i);
    EXPECT_EQ(SavePointAt(i).z, kSavePointZ[i]);  // built in this order along the course
  }
  // Minus one stands for no save point reached yet.
  EXPECT_EQ(level->CurrentSavePointIndex(), -1);
  ReachSavePoint(2);
  EXPECT_EQ(level->CurrentSavePointIndex(), 2);
  ReachSavePoint(1);
  // The latest one reached counts, not the furthest: going from 2 back to 1 makes 1 current.
  EXPECT_EQ(level->CurrentSavePointIndex(), 1);
  EXPECT_EQ(level->GetCurrentSavePointPosition(), SavePointAt(1));
  ReachSavePoint(2);  // each counts once
  EXPECT_EQ(level->CurrentSavePointIndex(), 1);
  // A reached save point switches its collider off, which is why touching it again changes
  // nothing.
  EXPECT_FALSE(level->savePoints[2]->_collider->enabled());
}

TEST_F(LevelManagerTest, AnInactiveSavePointIsNotCounted) {
  StartLevel();
  // Held separately because GetSavePoints rebuilds the list, where this point moves from index 2
  // to 1.
  engine::Ref<SavePointController> last = level->savePoints[2];
  level->savePoints[1]->gameObject().SetActive(false);
  level->GetSavePoints();
  ASSERT_EQ(level->savePoints.size(), 2u);
  EXPECT_EQ(last->SavePointIndex(), 1);
}

TEST_F(LevelManagerTest, ReachingASavePointHidesItsMarker) {
  StartLevel();
  engine::GameObject& marker = engine::CreateGameObject("Marker");
  level->savePoints[1]->cube = marker;
  ReachSavePoint(1);
  EXPECT_FALSE(marker.activeSelf());
}

TEST_F(LevelManagerTest, AFallWhileARespawnIsPendingIsNotCountedAgain) {
  StartLevel();
  CrossStartLine();
  const engine::Vector3 inPit = pit->transform().position();
  car->Teleport(inPit, engine::Quaternion::identity());
  StepFrames(2);
  car->Teleport(SavePointAt(1),
                engine::Quaternion::identity());  // out of the pit and in again within the 2 s
  StepFrames(2);
  car->Teleport(inPit, engine::Quaternion::identity());
  StepFrames(2);
  StepSeconds(2.1);
  // One respawn is gone from the initial five, although the car entered the pit twice.
  EXPECT_EQ(session->AmountRespawn(), 4);
  const std::vector<std::string> names = EventNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "level_died_all"), 1);
}

TEST_F(LevelManagerTest, FallsCountOnlyWhilePlayingAndOnlyForThePlayer) {
  StartLevel();
  CrossStartLine();
  GameStateManager::Pause();
  car->Teleport(pit->transform().position(), engine::Quaternion::identity());
  StepFrames(2);
  EXPECT_FALSE(session->IsReSpawn());
  GameStateManager::Play();
  // Moved out before any frame runs in Play, so the car itself cannot cause a fall; only the rock
  // is left in the pit.
  car->Teleport(SavePointAt(0), engine::Quaternion::identity());
  testing_support::Ball("Rock", pit->transform().position());
  // Longer than the 2 s respawn delay, so a fall wrongly counted would have shown in the number
  // left.
  StepSeconds(2.5);
  EXPECT_FALSE(session->IsReSpawn());
  EXPECT_EQ(session->AmountRespawn(), 5);
}

}  // namespace
}  // namespace Base::Brimwood
