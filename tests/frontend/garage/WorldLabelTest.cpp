// World-space labels: the writing is white ink sized to the text in any of the game's scripts, the
// plate is sized to the writing, and the label reads upright and unmirrored, writing in front of the
// plate, to the camera it is turned to.
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/MeshRenderer.h"
#include "frontend/garage/LabelPicture.h"
#include "frontend/garage/UILookAtController.h"
#include "frontend/garage/WorldLabel.h"
#include "tests/support/EngineFixture.h"

namespace Base::Brimwood {
namespace {

/// Pixels of the writing's strokes in columns [fromX, toX).
int InkPixels(const engine::Image& picture, int fromX = 0, int toX = -1) {
  // A default argument cannot read the picture, so a negative toX stands for its full width.
  if (toX < 0) toX = picture.width();
  int count = 0;
  // Each comparison adds 0 or 1. Pixels at or below half opacity are left out, so the faint edges
  // of a stroke do not count as ink.
  for (int y = 0; y < picture.height(); ++y)
    for (int x = fromX; x < toX; ++x) count += picture.GetPixel(x, y).a > 128;
  return count;
}

TEST(LabelPictureTest, WritesWhiteInkInsideAMarginOfHalfAnEm) {
  const int em = 48;
  const engine::Image picture = PaintLabel("Rookie", em);
  EXPECT_GT(InkPixels(picture), 0);
  for (const engine::Color32 pixel : picture.pixels()) {
    // The colour of a fully transparent pixel is never seen, so it is not checked. Any other pixel
    // must be white and may differ only in alpha, which leaves room for soft edges.
    if (pixel.a == 0) continue;
    EXPECT_EQ(pixel, engine::Color32(255, 255, 255, pixel.a));
  }
  // Half of 48 is a margin of 24 columns. One column is allowed for strokes that touch the edge,
  // so columns 0 to 22 are checked here and the last 23 below.
  EXPECT_EQ(InkPixels(picture, 0, em / 2 - 1), 0);
  EXPECT_EQ(InkPixels(picture, picture.width() - em / 2 + 1), 0);
}

TEST(LabelPictureTest, GrowsWithTheTextAndKeepsItsHeight) {
  // The two-letter text is the yardstick: every text in the loop must come out wider, at the same
  // height.
  const engine::Image narrow = PaintLabel("Ox");
  for (const char* text : {"Boulder", "Titan Jumper", "ルーキー", "Camión"}) {
    SCOPED_TRACE(text);
    const engine::Image picture = PaintLabel(text);
    EXPECT_EQ(picture.height(), narrow.height());
    EXPECT_GT(picture.width(), narrow.width());
    // Written across the picture, kana from the fallback face too: ink in its left and right thirds.
    EXPECT_GT(InkPixels(picture, 0, picture.width() / 3), 0);
    EXPECT_GT(InkPixels(picture, picture.width() * 2 / 3), 0);
  }
}

TEST(LabelPictureTest, AnEmptyTextIsABlankSquare) {
  const engine::Image picture = PaintLabel("");
  EXPECT_EQ(picture.width(), picture.height());
  EXPECT_EQ(InkPixels(picture), 0);
}

class WorldLabelTest : public testing_support::EngineFixture {
 protected:
  WorldLabel& Label(const char* text) {
    engine::GameObject& object = engine::CreateGameObject("Tag");
    auto& label = object.AddComponent<WorldLabel>();
    label.SetText(text);
    return label;
  }
  // Finds a named child of the label and its renderer. It throws when either is missing, so the
  // test fails with the part's name instead of going on with a null pointer.
  static engine::MeshRenderer& Part(WorldLabel& label, const char* name) {
    engine::Transform* part = label.transform().Find(name);
    if (part == nullptr || part->gameObject().GetComponent<engine::MeshRenderer>() == nullptr)
      throw std::runtime_error(std::string("no label part ") + name);
    return *part->gameObject().GetComponent<engine::MeshRenderer>();
  }
};

TEST_F(WorldLabelTest, ThePlateIsAsTallAsAskedAndAsWideAsTheWriting) {
  engine::GameObject& object = engine::CreateGameObject("Tag");
  auto& label = object.AddComponent<WorldLabel>();
  // Set ahead of SetText, so the height is in place when the plate is sized for the text.
  label.height = 0.4f;
  label.SetText("Night Shark");
  const engine::MeshRenderer& writing = Part(label, "Writing");
  const engine::Image& picture = writing.sharedMaterial()->mainTexture->image();
  const engine::Vector3 plate = Part(label, "Border").mesh->bounds().size();
  EXPECT_NEAR(plate.y, 0.4f, 1e-5f);
  // The plate keeps the picture's proportions, so the writing is not stretched: a picture three
  // times as wide as tall gives a plate 1.2 wide at this height. The cast avoids an integer
  // division.
  EXPECT_NEAR(plate.x / plate.y, static_cast<float>(picture.width()) / picture.height(), 1e-4f);
  EXPECT_NEAR(writing.mesh->bounds().size().x, plate.x, 1e-5f);
  EXPECT_GT(InkPixels(picture), 0);
  // The plate's face sits inside its border.
  const engine::Vector3 face = Part(label, "Plate").mesh->bounds().size();
  EXPECT_LT(face.x, plate.x);
  EXPECT_LT(face.y, plate.y);
}

TEST_F(WorldLabelTest, ReadsLeftToRightAndUprightWritingInFrontToTheCameraItIsTurnedTo) {
  engine::GameObject& eye = engine::CreateGameObject("Eye");
  eye.transform().SetPosition({3, 2, 6});
  eye.transform().SetRotation(engine::Quaternion::Euler(10, 200, 0));
  const auto& camera = eye.AddComponent<engine::Camera>();
  WorldLabel& label = Label("Rookie");
  // Four units straight ahead of the camera puts the label in the middle of its view.
  label.transform().SetPosition(eye.transform().position() + eye.transform().forward() * 4);
  label.gameObject().AddComponent<UILookAtController>();
  // The label is turned only while a frame runs, so the corners are measured after it.
  StepFrames();

  // Checks a part reads upright and left to right facing the camera; answers its corners' summed depth.
  const auto screen = [&](const char* name) {
    const engine::MeshRenderer& part = Part(label, name);
    // Sums stand in for averages. That works while opposite sides have equally many vertices, and
    // the depths compare between parts only while the parts do too.
    float left = 0, right = 0, bottom = 0, top = 0, depth = 0;
    for (const engine::Vertex& v : part.mesh->vertices()) {
      const engine::Transform& at = part.transform();
      // Corners go from the part's space to the world and then to the screen, where z is the
      // distance from the camera. They are sorted by texture coordinate and not by position, so a
      // mirrored or upside-down label would swap the sums.
      const engine::Vector3 p = camera.WorldToScreenPoint(at.TransformPoint(v.position));
      (v.uv.x == 0 ? left : right) += p.x;
      (v.uv.y == 0 ? bottom : top) += p.y;
      depth += p.z;
      // Its face looks back at the camera.
      EXPECT_LT(engine::Vector3::Dot(at.TransformDirection(v.normal), eye.transform().forward()), -0.99f);
    }
    EXPECT_LT(left, right) << name;
    EXPECT_GT(top, bottom) << name;
    return depth;
  };
  const float writing = screen("Writing"), plate = screen("Plate"), border = screen("Border");
  EXPECT_GT(border, 0) << "in front of the camera";
  // The smaller depth is nearer, so the order from the camera is writing, plate, border.
  EXPECT_LT(writing, plate);
  EXPECT_LT(plate, border);
}

TEST_F(WorldLabelTest, TheSameTextKeepsItsWritingAndAnEmptyOneHidesTheLabel) {
  WorldLabel& label = Label("Boulder");
  // Kept only to compare identity: setting the same text again must not replace the texture.
  const auto* texture = Part(label, "Writing").sharedMaterial()->mainTexture.get();
  label.SetText("Boulder");
  EXPECT_EQ(Part(label, "Writing").sharedMaterial()->mainTexture.get(), texture);
  // The parts are switched off but stay as children of the label, which is why Part can still find
  // them.
  label.SetText("");
  for (const char* part : {"Border", "Plate", "Writing"})
    EXPECT_FALSE(Part(label, part).gameObject().activeSelf());
  // This is the text from before the empty one. Skipping unchanged text must therefore compare
  // with the empty text, or the parts would stay hidden.
  label.SetText("Boulder");
  for (const char* part : {"Border", "Plate", "Writing"})
    EXPECT_TRUE(Part(label, part).gameObject().activeSelf());
}

}  // namespace
}  // namespace Base::Brimwood
