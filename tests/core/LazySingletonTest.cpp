/*
 * Checks a singleton component that makes itself on first use. Instance creates one game object
 * named after the type and returns the same component from then on; a second component of the type
 * destroys the object it was added to. Once a quitting game has destroyed the instance, no new one
 * is made until a later run.
 */
#include "core/LazySingleton.h"

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/object/World.h"
#include "tests/support/EngineFixture.h"

namespace Base {
namespace {

class Catalogue : public LazySingleton<Catalogue> {
 public:
  static constexpr std::string_view kTypeName = "Catalogue";
};

constexpr const char* kQuitWarning =
    "[Singleton] Singleton was already destroyed by quiting game. Returning null";

using LazySingletonTest = testing_support::EngineFixture;

TEST_F(LazySingletonTest, InstanceCreatesExactlyOneObjectNamedAfterTheType) {
  Catalogue* created = Catalogue::Instance();

  ASSERT_NE(created, nullptr);
  EXPECT_EQ(Catalogue::Instance(), created);
  EXPECT_EQ(created->gameObject().name(), "Catalogue");
  EXPECT_EQ(engine::FindObjectsOfType<Catalogue>().size(), 1u);
}

TEST_F(LazySingletonTest, SecondComponentOfTheTypeDestroysItsObject) {
  Catalogue* registered = Catalogue::Instance();

  engine::Ref<engine::GameObject> other = world().CreateGameObject("Other");
  // The newcomer is destroyed during AddComponent, so the returned reference must not be used;
  // other, a Ref, then reads as false.
  other->AddComponent<Catalogue>();

  EXPECT_FALSE(other);
  EXPECT_EQ(Catalogue::Instance(), registered);
}

TEST_F(LazySingletonTest, OnceTheQuittingGameTookTheInstanceNoNewOneIsMade) {
  engine::GameObject& holder = Catalogue::Instance()->gameObject();
  engine().Quit();
  engine::DestroyImmediate(holder);

  EXPECT_EQ(Catalogue::Instance(), nullptr);
  EXPECT_TRUE(log().Contains(kQuitWarning));
  engine::Ref<engine::GameObject> late = world().CreateGameObject("Late");
  late->AddComponent<Catalogue>();
  EXPECT_FALSE(late);
  EXPECT_TRUE(engine::FindObjectsOfType<Catalogue>().empty());
}

TEST_F(LazySingletonTest, ALaterRunStartsAfresh) {
  Catalogue::Instance();
  ShutDownEngine();  // the run quits and takes the instance with it
  ASSERT_TRUE(Catalogue::singletonDestroyed);

  // singletonDestroyed is static and outlasts the first engine, so it must be cleared for the new
  // run before Instance can create again.
  engine::Engine next;
  EXPECT_NE(Catalogue::Instance(), nullptr);
}

}  // namespace
}  // namespace Base
