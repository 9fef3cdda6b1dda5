/*
 * Turns mission records into sentences in the current language: the mission type picks a
 * localisation key and a pattern, the value is rendered with that pattern, and the result is
 * filled into the localised text. Sub missions find their key and pattern in a table, main
 * missions in branches on the type. Texts are looked up at each call, so a language change shows
 * only when the caller asks again.
 */
#include "frontend/MissionTexts.h"

#include <string_view>

#include "engine/localization/Localization.h"
#include "engine/ui/Format.h"

namespace Base::Brimwood {
namespace {

using engine::Localization;
using engine::ui::Format;
using SubType = SubMissionGameData::ESubMissionType;

/// How a value reads inside its text: a number pattern, or minutes and seconds.
struct ValueForm {
  // Empty means the text takes no value, and SubMissionText then returns it unfilled.
  std::string_view pattern;
  bool asTime = false;
};

std::string Render(float value, ValueForm form) {
  return form.asTime ? Format::Time(value, form.pattern) : Format::Number(value, form.pattern);
}

struct SubRow {
  SubType type;
  std::string_view key;
  ValueForm form;
};
// A type without a row here gets no text from SubMissionText.
constexpr SubRow kSubRows[] = {
    {SubType::NitroMeter, "levelDetail.nitroMeter", {"0.00"}},
    {SubType::NitroPickup, "levelDetail.nitroPickup", {"00"}},
    {SubType::AirTime, "levelDetail.airTime", {"0.00"}},
    {SubType::RaceTime, "levelDetail.raceTime", {"mm\\:ss", true}},
    {SubType::ObstacleCrash, "levelDetail.obstacleCrash", {"00"}},
    {SubType::PerfectLevel, "levelDetail.perfectLevel", {}},
};

std::string Fill(std::string_view key, const std::string& value) {
  return Format::Composite(Localization::Get(key), {value});
}

}  // namespace

std::vector<std::string> MainMissionTexts(const MainMissionGameData& mission) {
  using MainType = MainMissionGameData::EMainMissionType;
  std::vector<std::string> texts;
  const std::vector<float>& values = mission.missionValue;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (mission.missionType == MainType::Time) {
      // Three Time values give two "finishIn" texts and then "completeLevel"; the last value
      // itself is not read, so a single value gives "completeLevel" alone.
      texts.push_back(i + 1 == values.size()
                          ? Localization::Get("levelDetail.completeLevel")
                          : Fill("levelDetail.finishIn", Render(values[i], {"mm\\:ss", true})));
    } else if (mission.missionType == MainType::Point) {
      texts.push_back(Fill("levelDetail.finishWith", Render(values[i], {"000"})));
    }
  }
  return texts;
}

std::optional<std::string> SubMissionText(const SubMissionGameData& mission) {
  for (const SubRow& row : kSubRows) {
    if (row.type != mission.missionType) continue;
    if (row.form.pattern.empty()) return Localization::Get(row.key);
    return Fill(row.key, Render(mission.missionValue, row.form));
  }
  // Leaves the fallback to the caller; ShowSubMissions blanks the row.
  return std::nullopt;
}

}  // namespace Base::Brimwood
