// Placing the player's owned characters at the character slots, in catalogue order.
#include "gameplay/rig/CharactersManager.h"

#include <gtest/gtest.h>

#include "tests/gameplay/rig/RigFixture.h"

namespace Base::Brimwood {
namespace {

// Checks which characters a manager puts out, in what order and at which slots. Ownership has to
// be settled before Spawn is called, because the frame stepped there is where the manager reads
// the player's items and fills its slots. The tests then look at the outcome through
// PlayableCharacters, GetCharacter and the log, while the test of the instance needs neither slots
// nor a frame.
class CharactersManagerTest : public RigFixture {
 protected:
  CharactersManager& Spawn(int slots) {
    CharactersManager& manager = engine::CreateGameObject("Characters").AddComponent<CharactersManager>();
    manager.characterSlots = Slots(slots);
    StepFrames(1);
    return manager;
  }
};

TEST_F(CharactersManagerTest, OwnedCharactersStandAtTheSlotsInCatalogueOrder) {
  // Four owned characters meet seven slots, so the last three slots stay empty.
  Own(ItemType::Character, 5);  // a fresh player owns 0, 1 and 2
  CharactersManager& manager = Spawn(7);
  ASSERT_EQ(manager.PlayableCharacters().size(), 4u);
  const int expected[] = {0, 1, 2, 5};
  for (int k = 0; k < 4; ++k) {
    engine::PlayerCharacter* character = manager.GetCharacter(k);
    ASSERT_NE(character, nullptr);
    // List position and catalogue id part company at k = 3: character 5 stands at slot 3, x = 18,
    // and not at x = 30.
    EXPECT_EQ(IdOf(*character), expected[k]);
    EXPECT_FLOAT_EQ(character->transform().position().x, SlotX(k));
  }
  // Slot 4 exists but holds nobody; an index past the placed characters gives null just as a
  // negative one does.
  EXPECT_EQ(manager.GetCharacter(4), nullptr);
  EXPECT_EQ(manager.GetCharacter(-1), nullptr);
  EXPECT_EQ(CharactersManager::instance.get(), &manager);
}

TEST_F(CharactersManagerTest, TheLatestManagerIsTheInstanceAndItLivesAtTheSceneRoot) {
  engine::GameObject& holder = engine::CreateGameObject("Holder");
  CharactersManager& first =
      engine::CreateGameObject("A", &holder.transform()).AddComponent<CharactersManager>();
  CharactersManager& second = engine::CreateGameObject("B").AddComponent<CharactersManager>();
  // No frame has been stepped yet, so taking over the instance and leaving the parent both happen
  // while the component is being added.
  EXPECT_EQ(CharactersManager::instance.get(), &second);
  EXPECT_EQ(first.transform().parent(), nullptr);
}

TEST_F(CharactersManagerTest, TooFewSlotsPlaceWhatFitsAndSayWhich) {
  CharactersManager& manager = Spawn(2);
  EXPECT_EQ(manager.PlayableCharacters().size(), 2u);
  EXPECT_TRUE(log().Contains("CharactersManager: no character slot 2 for 'Character/char_2'"));
}

}  // namespace
}  // namespace Base::Brimwood
