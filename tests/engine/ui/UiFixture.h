// Engine fixture for interface tests: a 1920×1080 screen, a root canvas and small helpers that build
// elements in a line each.
#pragma once

#include <string>

#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace engine::ui {

class UiFixture : public testing_support::EngineFixture {
 protected:
  UiFixture() { Canvas::SetScreenSize({1920, 1080}); }
  ~UiFixture() override { Canvas::SetScreenSize({1920, 1080}); }

  static RectTransform& Rt(GameObject& go) { return static_cast<RectTransform&>(go.transform()); }

  Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto& canvas = CreateUiObject(name).AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
  }

  /// A centred element of `size` at `pos` from its parent's centre.
  RectTransform& Element(const std::string& name, Transform& parent, Vector2 size, Vector2 pos = {}) {
    RectTransform& rt = Rt(CreateUiObject(name, &parent));
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return rt;
  }

  Image& Box(const std::string& name, Transform& parent, Vector2 size, Vector2 pos = {}) {
    return Element(name, parent, size, pos).gameObject().AddComponent<Image>();
  }

  EventSystem& Events() {
    if (EventSystem* es = EventSystem::current()) return *es;
    return CreateGameObject("EventSystem").AddComponent<EventSystem>();
  }
};

inline void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace engine::ui
