/*
 * Watches one rectangle after each frame's updates and, when it has moved or changed size, derives
 * orientation, aspect ratio and interface scale from it. LateUpdate detects the change and stores
 * the rectangle, UpdateUIScreenRect works from that stored copy, and scaleRatio relies on the
 * ratio computed just before. Orientation and screen rectangle are static, so all instances share
 * them and the latest update wins.
 */
#include "core/ScreenUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/app/Screen.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Format.h"

namespace Base {
namespace {

constexpr float kTabletInches = 6.5f;
// Compared with squared distances, so it stands for a shift of 0.00001 units and no square root is
// needed.
constexpr float kMovedSquared = 1e-10f;

std::string Show(float value) {
  return engine::ui::Format::Number(value, "G");
}

}  // namespace

std::string_view ToString(ScreenUtils::ScreenOrientation orientation) {
  return orientation == ScreenUtils::ScreenOrientation::Landscape ? "Landscape" : "Portrait";
}

void ScreenUtils::Awake() {
  if (uiRectTransform) return;
  if (auto* own = dynamic_cast<engine::ui::RectTransform*>(&transform())) {
    uiRectTransform = own;
    return;
  }
  for (const auto& child : gameObject().children()) {
    if (auto* rt = dynamic_cast<engine::ui::RectTransform*>(&child->transform())) {
      uiRectTransform = rt;
      return;
    }
  }
}

void ScreenUtils::LateUpdate() {
  if (!uiRectTransform) return;
  const engine::ui::Rect now = uiRectTransform->rect();
  const float dw = now.width - uiRect.width, dh = now.height - uiRect.height;
  const float dx = now.x - uiRect.x, dy = now.y - uiRect.y;
  if (dw * dw + dh * dh < kMovedSquared && dx * dx + dy * dy < kMovedSquared) return;
  // Stored before the empty check, so an empty area is remembered and the next real one counts as
  // a change. Returning on an empty area also keeps a zero side out of the division for
  // screenRatio.
  uiRect = now;
  if (now.width <= 0 || now.height <= 0) return;
  const float inches = DeviceDiagonalSizeInInches();
  engine::Debug::Log("Getting device inches: " + Show(inches));
  if (inches > kTabletInches) engine::Debug::Log("Tablets: " + Show(inches));
  UpdateUIScreenRect();
}

// For 1920 and 1080 the pairs run (1080, 840), (840, 240), (240, 120), (120, 0), and the answer is
// 120. Two zeros give 0.
int ScreenUtils::Factor(int a, int b) {
  a = std::abs(a);
  b = std::abs(b);
  while (b != 0) a = std::exchange(b, a % b);
  return a;
}

float ScreenUtils::DeviceDiagonalSizeInInches() {
  const engine::Vector2 pixels = engine::ui::Canvas::screenSize();
  const float dpi = engine::Screen::dpi();
  // Pixels over dots per inch give inches per side: 1080 by 1920 at 400 dpi is 2.7 by 4.8 inches,
  // a diagonal of about 5.5.
  return std::hypot(pixels.x / dpi, pixels.y / dpi);
}

void ScreenUtils::UpdateUIScreenRect() {
  uiScreenRect.size = {uiRect.width, uiRect.height};
  uiScreenRect.position = {uiRect.x, uiRect.y};
  const engine::Vector2 pixels = engine::ui::Canvas::screenSize();
  const int width = static_cast<int>(std::lround(pixels.x));
  const int height = static_cast<int>(std::lround(pixels.y));
  // At least 1, because a screen size of zero by zero would otherwise divide by zero below.
  const int g = std::max(Factor(width, height), 1);
  currentOrientation =
      uiRect.width > uiRect.height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
  screenRatio = std::max(uiRect.width, uiRect.height) / std::min(uiRect.width, uiRect.height);
  // Built from the screen's pixels, while the orientation comes from the area. A 1080 by 1920
  // screen with a portrait area gives {16, 9}, long side first.
  uiScreenRect.ratio = currentOrientation == ScreenOrientation::Landscape ? std::array{width / g, height / g}
                                                                          : std::array{height / g, width / g};
  onSizeChanged.Invoke(uiScreenRect.size);
  // Not just for the log: this call also fires the ratio event, after the size listeners have been
  // told.
  const float scale = scaleRatio();
  engine::Debug::Log("Screen " + std::string(ToString(currentOrientation)) + " scaleRatio " + Show(scale));
}

float ScreenUtils::scaleRatio() {
  struct Band {
    float upTo;
    float scale;
    engine::Event<float> ScreenUtils::*event;
  };
  // Must stay in ascending order, since the first band whose limit is not exceeded wins. A ratio
  // of 1.78 passes 1.68 and stops at 1.79, firing is169 with 1.0; anything above 2.07 falls
  // through to is219.
  static constexpr Band kBands[] = {
      {1.0f, 1.22f, &ScreenUtils::is43},   {1.44f, 1.12f, &ScreenUtils::is43},
      {1.68f, 1.02f, &ScreenUtils::is169}, {1.79f, 1.0f, &ScreenUtils::is169},
      {2.01f, 0.96f, &ScreenUtils::is189}, {2.07f, 0.95f, &ScreenUtils::is189},
  };
  for (const Band& band : kBands) {
    if (screenRatio <= band.upTo) {
      (this->*band.event).Invoke(band.scale);
      return band.scale;
    }
  }
  constexpr float kWidest = 0.9f;
  is219.Invoke(kWidest);
  return kWidest;
}

}  // namespace Base
