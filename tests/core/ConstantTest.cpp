/*
 * Compares the scene, template and label names built from ids with their exact text.
 */
#include "core/Constant.h"

#include <gtest/gtest.h>

#include <string>

namespace Base::Brimwood {
namespace {

TEST(Constant, BuiltNamesUsePlainIdsWithoutLeadingZeros) {
  // One-digit and two-digit ids are both tried: 0 and 3 give "SS0_LV3", 12 and 10 give
  // "SS12_LV10", with no padding in either.
  const std::pair<std::string, std::string> cases[] = {
      {Constant::RampLevelScene(0, 3), "SS0_LV3"}, {Constant::RampLevelScene(12, 10), "SS12_LV10"},
      {Constant::JumpLevelScene(3), "JUMP_LV3"},   {Constant::LevelScene(3), "LV_3"},
      {Constant::CarTemplate(3), "Car/car_3"},     {Constant::CharacterTemplate(2), "Character/char_2"},
      {Constant::JumpLevelLabel(3), "JUMP_3"},
  };
  for (const auto& [built, expected] : cases) EXPECT_EQ(built, expected);
  EXPECT_NE(Constant::RampLevelScene(0, 3), "SS00_LV03");
}

}  // namespace
}  // namespace Base::Brimwood
