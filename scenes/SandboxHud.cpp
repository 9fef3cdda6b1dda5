#include "scenes/SandboxHud.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBind.h"
#include "engine/ui/UiLayout.h"

namespace scenes {

namespace {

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
  if (!car || !meter || !speed || !nitro || !airtime || !nitroFill) return;
  speed->SetText(
      fmt::format("{} <size=48>km/h</size>", static_cast<int>(std::lround(std::abs(car->speed())))));
  nitro->SetText(fmt::format("NITRO {}%", static_cast<int>(std::lround(car->nitro))));
  nitroFill->fillAmount = car->nitro / 100.0f;
  if (car->airTime() > engine::CarController::kMinJumpTime)
    airtime->SetText(fmt::format("AIR {:.2f} s", car->airTime()));
  else if (meter->maxAirtime() > 0)
    airtime->SetText(fmt::format("<size=40>BEST AIR</size> {:.2f} s", meter->maxAirtime()));
}

}  // namespace scenes
