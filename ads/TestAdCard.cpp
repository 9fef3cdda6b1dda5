/*
 * Polls two ad networks each frame and mirrors what they report as interface objects. A
 * full-screen ad gets one card, rebuilt when another play takes over; banners get strips in a map
 * that is matched against the networks' lists and then swept. The close button just asks the
 * network to end the play: the card goes once the network stops reporting it.
 */
#include "ads/TestAdCard.h"

#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "ads/AdLayer.h"
#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBind.h"
#include "sdk/Services.h"

namespace Base::Ads {
namespace {

// An empty list when the services are absent makes the updates take down card and strips.
std::vector<sdk::ads::AdNetwork*> Networks() {
  sdk::Services* services = sdk::Services::TryGet();
  if (services == nullptr) return {};
  return {&services->ironSource(), &services->mobileAds()};
}

struct Shown {
  sdk::ads::AdNetwork* network;
  sdk::ads::Presentation ad;
};

std::optional<Shown> Showing() {
  // The first network wins, so ironSource's ad takes the card when both show one.
  for (sdk::ads::AdNetwork* network : Networks()) {
    if (std::optional<sdk::ads::Presentation> ad = network->showing()) return Shown{network, *ad};
  }
  return std::nullopt;
}

}  // namespace

void TestAdCard::Update() {
  UpdateFullScreen();
  UpdateBanners();
}

void TestAdCard::UpdateFullScreen() {
  using namespace engine::ui;
  const std::optional<Shown> shown = Showing();
  if (!shown) return Hide();
  // A different play needs a fresh card, because the labels, the clock and the button's target are
  // set while building it.
  if (card_ && (shown->ad.network != network_ || shown->ad.id != play_)) Hide();
  if (!card_) {
    // A failed load leaves card_ empty, so the next frame tries again and the clock has not
    // started.
    engine::GameObject* root = LoadOnRootCanvas("TestAdCard");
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
  // Rounded up: 5 s with 1.2 s elapsed leaves 3.8 and shows 4. An infinite length leaves the
  // countdown blank.
  countdown_->SetText(std::isfinite(left) ? Format::Number(std::ceil(std::max(0.0, left)), "0") : "");
  close_->gameObject().SetActive(elapsed_ >= shown->ad.closableAfterSeconds);
}

void TestAdCard::UpdateBanners() {
  std::set<std::pair<std::string, std::uint64_t>> onScreen;
  for (sdk::ads::AdNetwork* network : Networks()) {
    for (const sdk::ads::BannerPresentation& banner : network->banners()) {
      const auto key = std::make_pair(banner.network, banner.id);
      onScreen.insert(key);
      // A new key adds an empty entry; if the load below fails, it stays empty and is retried next
      // frame.
      engine::Ref<engine::GameObject>& strip = strips_[key];
      if (!strip) {
        engine::GameObject* built = LoadOnRootCanvas("TestAdBanner");
        if (built == nullptr) continue;
        strip = built;
        const bool rectangle = banner.format == "Mrec";
        engine::ui::Text& label = engine::ui::UiBind::Find<engine::ui::Text>(*built, "Label");
        label.SetText((rectangle ? "Test Medium Rectangle · " : "Test Banner · ") + banner.network);
      }
      Place(*strip, banner);
    }
  }
  for (auto it = strips_.begin(); it != strips_.end();) {
    if (onScreen.contains(it->first)) {
      ++it;
      continue;
    }
    if (it->second) engine::Destroy(*it->second);
    it = strips_.erase(it);
  }
}

void TestAdCard::Place(engine::GameObject& strip, const sdk::ads::BannerPresentation& banner) {
  auto* rect = strip.GetComponent<engine::ui::RectTransform>();
  auto* canvas = strip.GetComponent<engine::ui::Canvas>();
  if (rect == nullptr || canvas == nullptr) return;
  // The banner is placed in units of the device; the canvas covers the same screen in its own.
  const double scale = sdk::ads::AdNetwork::deviceScale();
  const engine::Vector2 size = canvas->rootCanvas().canvasSize();
  // On a screen 1280 pixels wide with scale 2 the device is 640 units wide; a canvas 1920 wide
  // then gives 3 per unit, so x = 10 lands at 30. y changes sign because the banner's grows
  // downwards.
  const double perUnitX = size.x / (engine::Screen::width() / scale);
  const double perUnitY = size.y / (engine::Screen::height() / scale);
  rect->SetAnchoredPosition(
      {static_cast<float>(banner.x * perUnitX), static_cast<float>(-banner.y * perUnitY)});
  rect->SetSizeDelta(
      {static_cast<float>(banner.width * perUnitX), static_cast<float>(banner.height * perUnitY)});
}

void TestAdCard::OnDestroy() {
  Hide();
  for (auto& [key, strip] : strips_)
    if (strip) engine::Destroy(*strip);
  strips_.clear();
}

void TestAdCard::Hide() {
  // Also runs on frames without an ad, so it has to cope with no card. Emptying card_ is what lets
  // the next ad build one.
  closeConnection_ = {};
  if (card_) engine::Destroy(*card_);
  card_.reset();
}

}  // namespace Base::Ads
