/*
 * Fills the upgrade rows from CarUpgrades for the car standing in the showroom and buys levels for
 * it. OnEnable connects the buy buttons and then refreshes; a successful purchase refreshes again,
 * since level, price and maximum note can all change with it.
 */
#include "frontend/garage/UIUpgradeController.h"

#include <fmt/format.h>

#include "data/catalogue/BaseItemData.h"
#include "data/items/UpgradeItem.h"
#include "frontend/garage/CarUpgrades.h"
#include "frontend/garage/MainMenuInstance.h"

namespace Base::Brimwood {
namespace {

/// The standing car's catalogue id; -1 without a showroom.
std::int32_t StandingCar() {
  const MainMenuInstance* showroom = MainMenuInstance::instance.get();
  return showroom && showroom->currentCar ? showroom->currentCar->id : -1;
}

}  // namespace

void UIUpgradeController::OnEnable() {
  clicks_.clear();
  for (const UpgradeRow& row : rows) {
    if (!row.btnBuy) continue;
    // The id is copied into the action, so a press does not depend on the row still being in
    // `rows`.
    clicks_.push_back(row.btnBuy->onClick.Add([this, id = row.upgradeId] { Buy(id); }));
  }
  Refresh();
}

void UIUpgradeController::Refresh() {
  const std::int32_t car = StandingCar();
  for (const UpgradeRow& row : rows) {
    UpgradeItem* upgrade = CarUpgrades::Find(car, row.upgradeId);
    if (row.levelTxt) {
      row.levelTxt->gameObject().SetActive(upgrade != nullptr);
      if (upgrade) row.levelTxt->SetText(fmt::format("{}/{}", upgrade->currentLevel(), upgrade->maxLevel));
    }
    // Without an upgrade both the button and the note are off; at 5/5 the button goes and the note
    // comes.
    const bool buyable = upgrade != nullptr && !upgrade->isMax();
    if (row.btnBuy) row.btnBuy->gameObject().SetActive(buyable);
    if (row.priceTxt && buyable) row.priceTxt->SetText(fmt::format("{}", upgrade->price()));
    if (row.maxNote) row.maxNote->SetActive(upgrade != nullptr && upgrade->isMax());
  }
}

void UIUpgradeController::Buy(const std::string& upgradeId) {
  if (CarUpgrades::Buy(StandingCar(), upgradeId)) Refresh();
}

}  // namespace Base::Brimwood
