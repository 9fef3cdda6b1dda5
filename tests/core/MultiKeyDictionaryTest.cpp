/*
 * Checks a two-level dictionary in which the outer index adds a missing inner dictionary and a
 * lookup adds nothing.
 */
#include "core/MultiKeyDictionary.h"

#include <gtest/gtest.h>

#include <string>

namespace Base {
namespace {

TEST(MultiKeyDictionary, IndexerCreatesTheInnerDictionaryAndContainsKeyCreatesNothing) {
  MultiKeyDictionary<std::string, int, float> prices;

  EXPECT_FALSE(prices.ContainsKey("wheel", 3));
  EXPECT_EQ(prices.size(), 0u);

  EXPECT_TRUE(prices["wheel"].empty());
  // Merely reading the "wheel" entry has added it, so size counts outer keys, even those with
  // nothing inside.
  EXPECT_EQ(prices.size(), 1u);
  prices["wheel"][3] = 2.5f;

  EXPECT_TRUE(prices.ContainsKey("wheel", 3));
  EXPECT_FALSE(prices.ContainsKey("wheel", 4));
  EXPECT_FALSE(prices.ContainsKey("paint", 3));
  EXPECT_EQ(prices["wheel"].at(3), 2.5f);
  EXPECT_EQ(prices.size(), 1u);
}

}  // namespace
}  // namespace Base
