/*
 * Parses a level scene's name into its mode scene and numbers, and opens the level from them.
 * AddressOf does the parsing, RequireLevel adds the log line for a name that does not parse, and
 * StartLevel goes through RequireLevel before anything else, so a bad name changes no progress and
 * shows no overlay. StartLevel then records the progress, loads the mode scene and requests the
 * level scene last, since the mode scene plays on the recorded current level.
 */
#include "scenes/modes/LevelLauncher.h"

#include <charconv>
#include <utility>

#include "ads/AdsManager.h"
#include "core/Constant.h"
#include "core/SceneHelper.h"
#include "core/UILoading.h"
#include "data/progress/UserDataManager.h"
#include "engine/log/Debug.h"
#include "engine/object/SceneManager.h"
#include "gameplay/session/GameManager.h"

namespace scenes {
namespace {

using Base::Brimwood::Constant;

/// The whole of `text` as a number without sign or leading zeros.
std::optional<int> Number(std::string_view text) {
  int value = 0;
  // from_chars stops at the first character that does not fit, so `end` must reach the end of the
  // text: "3x" is refused, and so are empty text and a number too large for int. "0" passes but
  // "03" does not.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || (text.size() > 1 && text[0] == '0'))
    return std::nullopt;
  return value;
}

}  // namespace

// Tries the city's exact name, then the jump, plain and season prefixes. A name with the jump or
// plain prefix but a bad number ends there with none; it does not fall through to the next form.
std::optional<LevelAddress> AddressOf(std::string_view name) {
  using Mode = Base::Brimwood::ModeData::ModeType;
  if (name == Constant::SPCITY_LEVEL)
    return LevelAddress{std::string(Constant::SPCITY_SCENE_GAMEPLAY), std::nullopt, 0, Mode::SpecialCity};
  const std::string jump =
      std::string(Constant::JUMP_MODE_PREFIX) + "_" + std::string(Constant::JUMP_LEVEL_PREFIX);
  if (name.starts_with(jump)) {
    if (auto level = Number(name.substr(jump.size())))
      return LevelAddress{std::string(Constant::JUMP_SCENE_GAMEPLAY), std::nullopt, *level, Mode::CarJump};
    return std::nullopt;
  }
  const std::string plain = std::string(Constant::LEVEL_PREFIX);
  if (name.starts_with(plain)) {
    if (auto level = Number(name.substr(plain.size())))
      return LevelAddress{std::string(Constant::SCENE_GAMEPLAY), std::nullopt, *level};
    return std::nullopt;
  }
  const std::string season = std::string(Constant::RAMP_SEASON_PREFIX);
  const std::string separator = "_" + std::string(Constant::RAMP_LEVEL_PREFIX);
  // For "SS0_LV3" the separator "_LV" is found at 3, the season is the one character after "SS",
  // and the level starts at 3 + 3 = 6.
  const std::size_t split = name.find(separator);
  if (!name.starts_with(season) || split == std::string_view::npos) return std::nullopt;
  const auto s = Number(name.substr(season.size(), split - season.size()));
  const auto l = Number(name.substr(split + separator.size()));
  if (!s || !l) return std::nullopt;
  // The mode stays at its default, DodiDere, as for the plain list; StartLevel tells the two apart
  // by whether `season` is set.
  return LevelAddress{std::string(Constant::RAMP_SCENE_GAMEPLAY), *s, *l};
}

std::optional<LevelAddress> RequireLevel(std::string_view sceneName) {
  std::optional<LevelAddress> address = AddressOf(sceneName);
  if (!address) {
    engine::Debug::LogError("'" + std::string(sceneName) +
                            "' is not a level (SS<season>_LV<level>, LV_<level>, JUMP_LV<level> or " +
                            std::string(Constant::SPCITY_LEVEL) + ")");
  }
  return address;
}

// After a false return `done` is not called, whether the name was bad or the mode scene did not
// load. After true, success or failure arrives through `done`, so a caller has to handle both ways
// of failing.
bool StartLevel(std::string_view sceneName, std::function<void(bool)> done) {
  using namespace Base;
  using namespace Base::Brimwood;
  const std::optional<LevelAddress> address = RequireLevel(sceneName);
  if (!address) return false;
  // Without a progress store the level still opens, just unrecorded.
  if (UserDataManager* progress = UserDataManager::Instance()) {
    // The city has no level to record.
    if (address->mode == ModeData::ModeType::CarJump) {
      progress->SetCurrentJumpModeLevel(address->level);
    } else if (address->season) {
      // A season the player has not reached yet has no record to keep its current level in: make it,
      // still locked (the level selection would not open such a level; a level named on the command line
      // is played all the same).
      if (progress->GetUserRampSeason(*address->season) == nullptr)
        progress->UpdateUserRampSeasonUnlockAmount(*address->season, 0);
      progress->SetCurrentRampSeason(*address->season);
      progress->SetCurrentRampSeasonLevel(*address->season, address->level);
    } else if (address->mode == ModeData::ModeType::DodiDere) {
      progress->SetCurrentLevel(address->level);
    }
  }
  // Never waited for: the level loads behind it.
  if (Ads::AdsManager::GameConfig().adInterOnStart())
    Ads::AdsManager::ShowInterstitial([](Ads::AdEvent, Ads::AdType) {}, "StartLevel", "default");
  UILoading::Show({}, 3, "");
  if (!engine::SceneManager::Get().LoadScene(address->modeScene)) return false;
  // The callback owns copies of the mode and of `done`, because it may run after this function's
  // locals are gone.
  SceneHelper::LoadScene(std::string(sceneName),
                         [mode = address->mode, done = std::move(done)](bool success) {
                           if (success) {
                             UILoading::Hide();
                             // Looked up inside the callback because the session comes with the
                             // mode scene loaded above, and it may be missing.
                             if (GameManager* session = GameManager::Instance.get())
                               session->CurrentMode(mode);
                           }
                           if (done) done(success);
                         });
  return true;
}

}  // namespace scenes
