/*
 * Works out a season card's figures and shows its selected or resting look. Init gathers the
 * catalogue and progress numbers and hands them to ApplyData, while both selection methods share
 * Select. The press handler lives from OnEnable to OnDisable.
 */
#include "frontend/SeasonBtnController.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/localization/Localization.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ColorUtility.h"
#include "engine/ui/Format.h"
#include "frontend/UIModeRampController.h"

namespace Base::Brimwood {
namespace {

// Gives the most stars a season can show: 12 levels make 60.
constexpr std::int32_t kStarsPerLevel = 5;

}  // namespace

void SeasonBtnController::Init(std::int32_t ID, UIModeRampController* uiController) {
  seasonID = ID;
  uiModeRampController = uiController;
  // Both managers must exist before Init is called, as they are dereferenced directly.
  const auto& seasons = GameDataManager::Instance()->GetRampData().rampDatas;
  auto season =
      std::find_if(seasons.begin(), seasons.end(), [&](const RampData& s) { return s.seasonID == ID; });
  // A season the catalogue doesn't hold shows a most of 0 and gets an empty picture name.
  const std::int32_t most =
      season == seasons.end() ? 0 : static_cast<std::int32_t>(season->levelDatas.size()) * kStarsPerLevel;
  UserDataManager& progress = *UserDataManager::Instance();
  const std::int32_t earned = progress.GetUserRampSeason(ID) ? progress.GetUserRampSeasonTotalStar(ID) : 0;
  ApplyData(most, earned, season == seasons.end() ? std::string() : season->seasonAva);
}

void SeasonBtnController::ApplyData(std::int32_t gameTotalStar, std::int32_t userTotalStar,
                                    const std::string& seasonAva) {
  // The number is the zero-based seasonID plus one, taken from the field, so Init sets seasonID
  // before it calls this.
  if (seasonTxt)
    seasonTxt->SetText(
        engine::ui::Format::Composite(engine::Localization::Get("season.number"), {seasonID + 1}));
  if (seasonStarTxt) seasonStarTxt->SetText(fmt::format("{}/{}", userTotalStar, gameTotalStar));
  if (seasonAvaImg) seasonAvaImg->sprite = "art/seasons/" + seasonAva;
}

void SeasonBtnController::OnRampSeasonButtonSelected() {
  Select(1.2f, kSelectedBorder);
}

void SeasonBtnController::OnRampSeasonButtonUnSelect() {
  Select(1, kRestingBorder);
}

void SeasonBtnController::Select(float scale, const char* border) {
  engine::DOScale(transform(), scale, 0.2f);
  // The parsed colour is written straight into the border through the second argument.
  if (seasonBorder) engine::ui::ColorUtility::TryParseHtmlString(border, seasonBorder->color);
}

void SeasonBtnController::OnEnable() {
  if (btn) click_ = btn->onClick.Add([this] { BtnAction(); });
}

void SeasonBtnController::OnDisable() {
  // Dropping the connection here keeps repeated enabling from stacking up handlers.
  click_ = {};
  engine::Tweens::Kill(engine::Ref<engine::Object>(transform()));
}

}  // namespace Base::Brimwood
