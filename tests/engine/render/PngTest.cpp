/*
 * Checks PNG files by writing and reading them back, and the row order and bounds of the Image
 * they carry. Row 0 is the top row throughout, and failures come back as false or an empty
 * optional with a log line, not as exceptions.
 */
#include "engine/render/Png.h"

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

TEST(Png, WrittenPicturesReadBackTheSameTopRowFirst) {
  testing_support::TempDir dir;
  // Unequal sides and two marked opposite corners would expose swapped axes or flipped rows.
  Image image(3, 2, Color32(10, 20, 30, 255));
  image.SetPixel(0, 0, Color32(255, 0, 0, 255));  // top left
  image.SetPixel(2, 1, Color32(0, 0, 255, 128));  // bottom right, half transparent
  const auto path = dir.path() / "picture.png";
  ASSERT_TRUE(WritePng(image, path));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "picture.png.tmp"));

  std::optional<Image> back = ReadPng(path);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->width(), 3);
  ASSERT_EQ(back->height(), 2);
  EXPECT_EQ(back->GetPixel(0, 0), Color32(255, 0, 0, 255));
  EXPECT_EQ(back->GetPixel(2, 1), Color32(0, 0, 255, 128));
  EXPECT_EQ(back->GetPixel(1, 0), Color32(10, 20, 30, 255));
}

TEST(Png, FailuresAnswerFalseOrNothingAndSaySo) {
  testing_support::TempDir dir;
  LogCapture log;
  EXPECT_FALSE(WritePng(Image(), dir.path() / "empty.png"));
  EXPECT_FALSE(WritePng(Image(2, 2), dir.path() / "missing" / "folder.png"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
  EXPECT_FALSE(ReadPng(dir.path() / "none.png"));
  // One line for each of the three failed calls.
  EXPECT_EQ(log.Lines().size(), 3u);
}

TEST(Image, FlipRowsReversesRowOrderAndOutsideReadsTransparent) {
  Image image(2, 3);
  // Each row carries its own index in red, so rows 0, 1, 2 must read 2, 1, 0 after the flip.
  for (int y = 0; y < 3; ++y) image.SetPixel(1, y, Color32(static_cast<std::uint8_t>(y), 0, 0, 255));
  image.FlipRows();
  EXPECT_EQ(image.GetPixel(1, 0).r, 2);
  EXPECT_EQ(image.GetPixel(1, 1).r, 1);
  EXPECT_EQ(image.GetPixel(1, 2).r, 0);
  EXPECT_EQ(image.GetPixel(-1, 0), Color32(0, 0, 0, 0));
  EXPECT_EQ(image.GetPixel(2, 0), Color32(0, 0, 0, 0));
}

}  // namespace
}  // namespace engine
