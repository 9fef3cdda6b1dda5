/*
 * Fills the level popup from the catalogue and starts the level it describes. Init writes the
 * texts, binds Play to the given season and level, then shows the panel. A press runs Play, which
 * records the choice and hands the scene request and the open menus to StartLevel. The play_
 * connection is the link between these steps: Init sets it, and both a press and OnDisable drop
 * it.
 */
#include "frontend/UILevelDetailController.h"

#include <optional>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "core/Constant.h"
#include "core/GameStateManager.h"
#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Format.h"
#include "frontend/LevelStart.h"
#include "frontend/MissionTexts.h"
#include "frontend/UIInstance.h"
#include "frontend/UIModeRampController.h"

namespace Base::Brimwood {
namespace {

/// A goal line shows while its goal exists; a goal the detail has no text for keeps the line's text.
void ShowLine(engine::ui::Text& line, const std::optional<std::string>& text, bool present) {
  line.gameObject().SetActive(present);
  if (text) line.SetText(*text);
}

}  // namespace

void UILevelDetailController::Init(std::int32_t seasonID, std::int32_t levelID) {
  // Level ids count from 0 while the title counts from 1, so levelID 4 is shown as 5.
  if (title)
    title->SetText(
        engine::ui::Format::Composite(engine::Localization::Get("levelDetail.title"), {levelID + 1}));
  const GameDataManager* catalogue = GameDataManager::Instance();
  const LevelData* level = catalogue ? catalogue->GetRampLevelData(seasonID, levelID) : nullptr;
  const std::vector<std::string> goals =
      level ? MainMissionTexts(level->mainMission) : std::vector<std::string>{};
  // Lines beyond the goals are hidden: with three lines and two goals, the third gets no text and
  // present = false. Without a level the goal list is empty, so the same test hides them all.
  for (std::size_t i = 0; i < mainMissionTxt.size(); ++i)
    if (mainMissionTxt[i])
      ShowLine(*mainMissionTxt[i], i < goals.size() ? std::optional(goals[i]) : std::nullopt,
               i < goals.size());
  for (std::size_t i = 0; i < subMissionTxt.size(); ++i) {
    if (!subMissionTxt[i]) continue;
    // The null test comes first, so subMission is neither measured nor indexed when the catalogue
    // has no such level.
    const bool present = level != nullptr && i < level->subMission.size();
    ShowLine(*subMissionTxt[i], present ? SubMissionText(level->subMission[i]) : std::nullopt, present);
  }
  // The ids are captured by value because the handler runs after Init has returned.
  if (playBtn) play_ = playBtn->onClick.Add([this, seasonID, levelID] { Play(seasonID, levelID); });
  Show();
}

void UILevelDetailController::Show() {
  if (UIAnim) UIAnim->Show();
}

std::string UILevelDetailController::MissionsText() const {
  std::string lines;
  for (const auto* texts : {&mainMissionTxt, &subMissionTxt}) {
    for (const auto& text : *texts) {
      if (!text || text->text().empty()) continue;
      // The break goes before every line but the first, so skipped empty texts leave no blank
      // lines: "A", "", "B" gives "A\nB".
      if (!lines.empty()) lines += '\n';
      lines += text->text();
    }
  }
  return lines;
}

void UILevelDetailController::Hide() {
  if (UIAnim) UIAnim->Hide();
}

void UILevelDetailController::Play(std::int32_t seasonID, std::int32_t levelID) {
  play_ = {};  // one press starts one level
  if (UserDataManager* progress = UserDataManager::Instance())
    progress->SetCurrentRampSeasonLevel(seasonID, levelID);
  UIInstance* registry = UIInstance::instance.get();
  ::Base::UIAnim* ramp = registry && registry->UIModeRamp ? registry->UIModeRamp->UIAnim.get() : nullptr;
  // The scene name takes the ids from 0, unlike the title: the level titled 5 in season 0 loads
  // SS0_LV4. The menus are passed as pointers that may be null, as there may be no registry or
  // ramp panel.
  StartLevel({std::string(Constant::RAMP_SCENE_GAMEPLAY),
              engine::ui::Format::Composite("{0}{1}_{2}{3}", {Constant::RAMP_SEASON_PREFIX, seasonID,
                                                              Constant::RAMP_LEVEL_PREFIX, levelID}),
              ModeData::ModeType::DodiDere},
             {registry ? registry->MainMenuUI.get() : nullptr, ramp, UIAnim.get()});
}

void UILevelDetailController::OnEnable() {
  if (GameStateManager::CurrentState() != GameState::None)
    Ads::AdsManager::ShowMrec(Ads::BannerPos::LeftCenter, {24, 0}, false);
}

void UILevelDetailController::OnDisable() {
  play_ = {};
  Ads::AdsManager::HideMrec(false);
}

}  // namespace Base::Brimwood
