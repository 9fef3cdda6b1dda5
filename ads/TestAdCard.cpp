#include "ads/TestAdCard.h"

#include <cmath>
#include <optional>

#include "engine/app/Time.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBind.h"
#include "engine/ui/UiLayout.h"
#include "sdk/Services.h"

namespace Base::Ads {
namespace {

struct Shown {
  sdk::ads::AdNetwork* network;
  sdk::ads::Presentation ad;
};

std::optional<Shown> Showing() {
  sdk::Services* services = sdk::Services::TryGet();
  if (services == nullptr) return std::nullopt;
  sdk::ads::AdNetwork* const networks[] = {&services->ironSource(), &services->mobileAds()};
  for (sdk::ads::AdNetwork* network : networks) {
    if (std::optional<sdk::ads::Presentation> ad = network->showing()) return Shown{network, *ad};
  }
  return std::nullopt;
}

engine::ui::Canvas* RootCanvas() {
  for (engine::ui::Canvas* canvas : engine::ui::Canvas::LayersInOrder())
    if (canvas->isRootCanvas()) return canvas;
  return nullptr;
}

}  // namespace

void TestAdCard::Update() {
  using namespace engine::ui;
  const std::optional<Shown> shown = Showing();
  if (!shown) return Hide();
  if (card_ && (shown->ad.network != network_ || shown->ad.id != play_)) Hide();
  if (!card_) {
    Canvas* canvas = RootCanvas();
    if (canvas == nullptr) return;
    engine::GameObject* root = UiLayout::Load("TestAdCard", &canvas->transform());
    if (root == nullptr) return;
    card_ = root;
    UiBind::Find<Text>(*root, "Panel/Network").SetText(shown->ad.network + " · " + shown->ad.format);
    countdown_ = &UiBind::Find<Text>(*root, "Panel/Countdown");
    close_ = &UiBind::Find<Button>(*root, "Panel/BtnClose");
    network_ = shown->ad.network;
    play_ = shown->ad.id;
    elapsed_ = 0;
    closeConnection_ =
        close_->onClick.Add([network = shown->network, play = play_] { network->CloseEarly(play); });
  } else {
    elapsed_ += engine::Time::unscaledDeltaTime();
  }
  const double left = shown->ad.seconds - elapsed_;
  countdown_->SetText(std::isfinite(left) ? Format::Number(std::ceil(std::max(0.0, left)), "0") : "");
  close_->gameObject().SetActive(elapsed_ >= shown->ad.closableAfterSeconds);
}

void TestAdCard::OnDestroy() {
  Hide();
}

void TestAdCard::Hide() {
  closeConnection_ = {};
  if (card_) engine::Destroy(*card_);
  card_.reset();
}

}  // namespace Base::Ads
