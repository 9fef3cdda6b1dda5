/*
 * Builds the sandbox's HUD from an embedded JSON layout and refreshes it from the car and its
 * StuntMeter. Build makes the canvas, lays the widgets out under it and hands the ones it finds to
 * a SandboxHud on the same root. Update then pulls speed, nitro and airtime from the two sources
 * and writes them into those widgets, comparing rounded figures first to avoid needless
 * formatting.
 */
#include "scenes/SandboxHud.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBind.h"
#include "engine/ui/UiLayout.h"

namespace scenes {

namespace {

// Build looks widgets up by these names, so a rename here has to be matched there; the bar inside
// the gauge is reached as NitroGauge/Fill.
constexpr const char* kLayout = R"({
  "name": "Hud", "anchors": "stretch",
  "children": [
    {"name": "Speed", "kind": "Text", "style": "number", "text": "0", "fontSize": 120, "alignment": "LowerRight",
     "anchors": "bottom-right", "sizeDelta": [560, 150], "anchoredPosition": [-50, 30]},
    {"name": "Nitro", "kind": "Text", "style": "number", "text": "NITRO", "fontSize": 34, "alignment": "LowerRight",
     "anchors": "bottom-right", "sizeDelta": [400, 50], "anchoredPosition": [-50, 200]},
    {"name": "NitroGauge", "kind": "Image", "color": "#14213DB0", "anchors": "bottom-right",
     "sizeDelta": [380, 22], "anchoredPosition": [-50, 180],
     "children": [
       {"name": "Fill", "kind": "Image", "color": "#2F8CFF", "imageType": "Filled", "fillMethod": "Horizontal",
        "anchors": "stretch", "offsetMin": [3, 3], "offsetMax": [-3, -3]}
     ]},
    {"name": "Airtime", "kind": "Text", "style": "number", "text": "", "fontSize": 56, "alignment": "UpperCenter",
     "anchors": "top", "sizeDelta": [900, 90], "anchoredPosition": [0, -40]}
  ]
})";

}  // namespace

SandboxHud& SandboxHud::Build(engine::CarController& car, StuntMeter& meter) {
  engine::GameObject& root = engine::ui::CreateUiObject("HudCanvas");
  root.AddComponent<engine::ui::Canvas>();
  engine::GameObject& hud =
      *engine::ui::UiLayout::Build(nlohmann::json::parse(kLayout), &root.transform(), "Hud");
  using engine::ui::UiBind;
  SandboxHud& view = root.AddComponent<SandboxHud>();
  view.car = car;
  view.meter = meter;
  view.speed = UiBind::Find<engine::ui::Text>(hud, "Speed");
  view.nitro = UiBind::Find<engine::ui::Text>(hud, "Nitro");
  view.airtime = UiBind::Find<engine::ui::Text>(hud, "Airtime");
  view.nitroFill = UiBind::Find<engine::ui::Image>(hud, "NitroGauge/Fill");
  return view;
}

void SandboxHud::Update() {
  // The sandbox has no pause screen: the pause key (Esc) leaves it.
  if (engine::Input::driving().pause) engine::Application::Quit();
  // The pause key is handled above this check, so it works even when a reference is unset.
  if (!car || !meter || !speed || !nitro || !airtime || !nitroFill) return;
  const int kmh = static_cast<int>(std::lround(std::abs(car->speed())));
  // std::exchange stores the new figure and returns the old one. The initial -1 cannot equal a
  // rounded absolute speed, so the first pass writes the text; 87.4 followed by 87.3 gives 87
  // twice and leaves it alone.
  if (std::exchange(shownSpeed_, kmh) != kmh) speed->SetText(fmt::format("{} <size=48>km/h</size>", kmh));
  const int nitroShare = static_cast<int>(std::lround(car->nitro));
  if (std::exchange(shownNitro_, nitroShare) != nitroShare)
    nitro->SetText(fmt::format("NITRO {}%", nitroShare));
  // The bar takes the unrounded value: nitro at 37.5 fills 0.375 of it while the text reads 38%.
  nitroFill->fillAmount = car->nitro / 100.0f;
  const bool flying = car->airTime() > engine::CarController::kMinJumpTime;
  // Before the first jump there is neither a flight nor a best, so the text stays empty.
  if (!flying && !(meter->maxAirtime() > 0)) return;
  const int hundredths = static_cast<int>(std::lround((flying ? car->airTime() : meter->maxAirtime()) * 100));
  // Flights map to zero and up, bests to -1 and down, so the two never compare equal: 1.23 s is
  // 123 in the air and -124 as the best. A plain minus would make a zero ambiguous.
  const int air = flying ? hundredths : -1 - hundredths;
  if (std::exchange(shownAir_, air) == air) return;
  airtime->SetText(
      flying ? fmt::format("AIR {}.{:02} s", hundredths / 100, hundredths % 100)
             : fmt::format("<size=40>BEST AIR</size> {}.{:02} s", hundredths / 100, hundredths % 100));
}

}  // namespace scenes
