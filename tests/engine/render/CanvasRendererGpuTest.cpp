// The interface drawn over the world through a real GL context; the picture goes to
// <build>/tests/pictures/interface.png for people to look at.
#include "engine/render/CanvasRenderer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <tuple>

#include "engine/camera/Camera.h"
#include "engine/object/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "tests/support/RenderFixture.h"

namespace engine {
namespace {

class CanvasRendererGpuTest : public testing_support::RenderFixture {
 protected:
  CanvasRendererGpuTest() : RenderFixture(1280, 720) {}
};

// A settings-like panel with a title, a coin count and a button, a speed readout, a countdown dial three
// quarters full and a language name in Japanese over the world.
constexpr const char* kScreen = R"({
  "name": "Screen", "anchors": "stretch",
  "children": [
    {"name": "Dial", "kind": "Image", "sprite": "ui/coin", "color": "#E63946", "imageType": "Filled",
     "fillMethod": "Radial360", "fillOrigin": 2, "fillAmount": 0.75, "anchors": "top-left",
     "sizeDelta": [180, 180], "anchoredPosition": [150, -150]},
    {"name": "Language", "kind": "Text", "style": "body", "text": "日本語", "alignment": "MiddleRight",
     "anchors": "top-right", "sizeDelta": [400, 90], "anchoredPosition": [-60, -60]},
    {"name": "Speed", "kind": "Text", "style": "number", "text": "87 <size=40>km/h</size>", "fontSize": 96,
     "alignment": "LowerRight", "anchors": "bottom-right", "sizeDelta": [520, 140], "anchoredPosition": [-60, 40]},
    {"name": "Panel", "kind": "Image", "style": "panel", "sizeDelta": [820, 640],
     "children": [
       {"name": "Title", "kind": "Text", "style": "title", "text": "Garage", "alignment": "MiddleCenter",
        "anchors": "top-stretch", "sizeDelta": [0, 130]},
       {"name": "Coin", "kind": "Image", "sprite": "ui/coin", "sizeDelta": [72, 72], "anchoredPosition": [-150, 110]},
       {"name": "Coins", "kind": "Text", "style": "number", "text": "12,450", "alignment": "MiddleLeft",
        "sizeDelta": [300, 80], "anchoredPosition": [50, 110]},
       {"name": "Body", "kind": "Text", "style": "body", "alignment": "MiddleCenter",
        "text": "Paint and wheels: <color=#FFD23F>new!</color>", "sizeDelta": [740, 80], "anchoredPosition": [0, 10]},
       {"name": "Star1", "kind": "Image", "sprite": "ui/star", "color": "#FFD23F", "sizeDelta": [64, 64], "anchoredPosition": [-80, -80]},
       {"name": "Star2", "kind": "Image", "sprite": "ui/star", "color": "#FFD23F", "sizeDelta": [64, 64], "anchoredPosition": [0, -80]},
       {"name": "Star3", "kind": "Image", "sprite": "ui/star", "color": "#555A66", "sizeDelta": [64, 64], "anchoredPosition": [80, -80]},
       {"name": "Lock", "kind": "Image", "sprite": "ui/padlock", "sizeDelta": [64, 64], "anchoredPosition": [300, -80]},
       {"name": "BtnPlay", "kind": "Button", "style": "button.primary", "text": "PLAY",
        "anchors": "bottom", "sizeDelta": [420, 120], "anchoredPosition": [0, 50]}
     ]}
  ]
})";

Color32 Pixel(const Image& image, float x, float y) {
  // Screen pixels (y up) to the image's rows (top first).
  return image.GetPixel(static_cast<int>(x), image.height() - 1 - static_cast<int>(y));
}

TEST_F(CanvasRendererGpuTest, PanelTitleButtonAndNumberReadOverTheWorld) {
  REQUIRE_PIXELS();
  GameObject& ground = CreateGameObject("Ground");
  ground.AddComponent<MeshRenderer>(ProceduralMesh::Plane(500, 500),
                                    std::make_shared<Material>(Color(0.36f, 0.62f, 0.29f)));
  GameObject& eye = CreateGameObject("Main Camera");
  eye.tag = "MainCamera";
  eye.transform().SetPosition({0, 3, -10});
  eye.transform().LookAt({0, 2, 20});
  Camera& camera = eye.AddComponent<Camera>();

  ui::Canvas& canvas = ui::CreateUiObject("Canvas").AddComponent<ui::Canvas>();
  ASSERT_NE(ui::UiLayout::Build(nlohmann::json::parse(kScreen), &canvas.transform(), "Screen.json"), nullptr);
  CanvasRenderer interface(renderer());
  StepFrames(1);
  interface.Render();
  Image picture = renderer().Capture(camera);
  ASSERT_TRUE(WritePng(picture, PicturePath("interface")));

  // 1280×720 is 2/3 of the reference canvas: the panel is 547×427 around the centre.
  const Color32 panel = Pixel(picture, 640 - 200, 360 + 20);
  EXPECT_LT(panel.r, 60);
  EXPECT_GT(panel.b, panel.r);
  const Color32 button = Pixel(picture, 640 - 110, 360 - 213 + 33 + 40);
  EXPECT_GT(button.g, 150);
  EXPECT_LT(button.r, 120);
  // Some white glyph pixels in the title's band, and the speed's shadow darkens the grass around it.
  int white = 0, dark = 0;
  for (int x = 540; x < 740; ++x)
    for (int y = 360 + 213 - 80; y < 360 + 213 - 10; ++y) white += Pixel(picture, x, y).r > 230 ? 1 : 0;
  for (int x = 1280 - 360; x < 1280 - 40; ++x)
    for (int y = 26; y < 120; ++y) dark += Pixel(picture, x, y).g < 110 ? 1 : 0;
  EXPECT_GT(white, 200);
  EXPECT_GT(dark, 50);
  // The Japanese name is drawn (which face draws it is pinned in GlyphAtlasTest).
  int ink = 0;
  for (int x = 1280 - 40 - 267; x < 1280 - 40; ++x)
    for (int y = 720 - 40 - 60; y < 720 - 40; ++y) ink += Pixel(picture, x, y).r > 230 ? 1 : 0;
  EXPECT_GT(ink, 150);
  // The dial (centre at 160, 560) is swept clockwise from the top: filled but for its upper-left quarter.
  for (auto [dx, dy, filled] :
       {std::tuple{25, 25, true}, {25, -25, true}, {-25, -25, true}, {-25, 25, false}}) {
    const Color32 p = Pixel(picture, 160.0f + dx, 560.0f + dy);
    EXPECT_EQ(p.r > 150 && p.g < 120, filled) << dx << "," << dy;
  }
}

}  // namespace
}  // namespace engine
