/*
 * Shows a coin offer that either button can settle. OnEnable writes the amount and label from
 * _multipleType; Yes pays from the video's callback and No pays the base reward directly, both
 * through Pay and both closing the offer. IsOpen() guards each path, so the offer settles once.
 */
#include "frontend/UIExtraBonusController.h"

#include "ads/AdsManager.h"
#include "core/Constant.h"
#include "data/progress/UserDataManager.h"
#include "engine/ui/Format.h"
#include "gameplay/spcity/UISPCityGamePlayManager.h"

namespace Base::Brimwood {
namespace {

void Pay(std::int32_t coins, int icons) {
  if (UserDataManager* progress = UserDataManager::Instance()) progress->UpdateUserCoin(coins);
  if (UISPCityGamePlayManager* screen = UISPCityGamePlayManager::Current()) screen->SpawnIconMoney({}, icons);
}

const char* MultiplierLabel(UIExtraBonusController::MultipleType type) {
  switch (type) {
    case UIExtraBonusController::MultipleType::X2:
      return "x2";
    case UIExtraBonusController::MultipleType::X3:
      return "x3";
    case UIExtraBonusController::MultipleType::None:
      break;
  }
  return "";
}

}  // namespace

void UIExtraBonusController::OnEnable() {
  UIRewardsBase::OnEnable();
  FetchData();
}

void UIExtraBonusController::FetchData() {
  if (txtReward)
    txtReward->SetText(
        engine::ui::Format::Composite("{0} {1}", {Constant::REWARD_CITY, MultiplierLabel(_multipleType)}));
}

std::int32_t UIExtraBonusController::VideoReward() const {
  // With a REWARD_CITY of 2000, X2 pays 4000 and X3 pays 6000, in place of the base reward and not
  // on top of it.
  switch (_multipleType) {
    case MultipleType::X2:
      return Constant::REWARD_CITY * 2;
    case MultipleType::X3:
      return Constant::REWARD_CITY * 3;
    case MultipleType::None:
      break;
  }
  return 0;
}

void UIExtraBonusController::YesAction() {
  if (!IsOpen()) return;
  // The video outlives this call, so the callback holds a Ref and tests it: the offer may be gone
  // by then, or closed by No in the meantime.
  engine::Ref<UIExtraBonusController> self = *this;
  Ads::AdsManager::ShowVideoReward(
      [self](Ads::AdEvent event, Ads::AdType) {
        // Paid once: a second finished video for an offer already closed pays nothing.
        if (event != Ads::AdEvent::ShowSuccess || !self || !self->IsOpen()) return;
        Pay(self->VideoReward(), kVideoIcons);
        self->ClosePopup();
      },
      "ExtraAdsSPCity", "default");
}

void UIExtraBonusController::NoAction() {
  if (!IsOpen()) return;
  ClosePopup();
  Pay(Constant::REWARD_CITY, kBaseIcons);
}

}  // namespace Base::Brimwood
