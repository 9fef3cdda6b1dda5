// The game's fixed names and numbers: scenes, save and preference keys, resource prefixes, camera states,
// the player tag, and the rewards, distances and times of the modes. Times are seconds, rewards whole coins.
#pragma once

#include <string>
#include <string_view>

namespace Base::Brimwood {

struct Constant {
  Constant() = delete;

  static constexpr std::string_view USER_DATA_KEY = "user_data";
  static constexpr std::string_view SCENE_GAMEPLAY = "GamePlay";
  static constexpr std::string_view SCENE_HOME = "MainMenu";
  static constexpr int AMOUNT_RESPAWN = 5;
  static constexpr int ADD_RESPAWN = 3;
  static constexpr float TIME_REVIVE = 5.0f;
  static constexpr int ADS_REWARD_COIN = 1000;
  static constexpr std::string_view LEVEL_PREFIX = "LV_";
  static constexpr std::string_view COMPLETE_COUNT = "RateCount";
  static constexpr int RATE_COUNT_INTERVAL = 5;
  static constexpr std::string_view IS_RATED = "isRate";
  static constexpr std::string_view defaultMainMenuCM = "Default";
  static constexpr std::string_view CarGaraCM = "Car";
  static constexpr std::string_view CharacterGaraCM = "Character";
  static constexpr std::string_view FreeLockPaintCM = "FreeLockPaint";
  static constexpr std::string_view WheelGaraCM = "Wheel";
  static constexpr std::string_view CAR_RESOURCE_PATH = "Car/";
  static constexpr std::string_view CHAR_RESOURCE_PATH = "Character/";
  static constexpr std::string_view CHARACTER_PREFIX = "char_";
  static constexpr std::string_view CAR_PREFIX = "car_";
  static constexpr std::string_view PLAYER_TAG = "Player";
  static constexpr std::string_view RAMP_SCENE_GAMEPLAY = "RampGamePlay";
  static constexpr std::string_view RAMP_SEASON_PREFIX = "SS";
  static constexpr std::string_view RAMP_LEVEL_PREFIX = "LV";
  static constexpr std::string_view JUMP_SCENE_GAMEPLAY = "JumpGamePlay";
  static constexpr std::string_view JUMP_MODE_PREFIX = "JUMP";
  static constexpr std::string_view JUMP_LEVEL_PREFIX = "LV";
  static constexpr float REVIVE_TIME_BONUS = 30.0f;
  static constexpr float NOT_BAD_DISTANCE = 200.0f;
  static constexpr float GREAT_DISTANCE = 400.0f;
  static constexpr int JUMP_LEVEL_DISTANCE_REWARD_NOTBAD = 5;
  static constexpr int JUMP_LEVEL_TIME_REWARD_NOTBAD = 10;
  static constexpr int JUMP_LEVEL_DISTANCE_REWARD_GREAT = 10;
  static constexpr int JUMP_LEVEL_TIME_REWARD_GREAT = 40;
  static constexpr int JUMP_LEVEL_DISTANCE_REWARD_EXCELLENT = 20;
  static constexpr int JUMP_LEVEL_TIME_REWARD_EXCELLENT = 100;
  static constexpr std::string_view SPCITY_SCENE_GAMEPLAY = "SpecialCityGamePlay";
  static constexpr std::string_view SPCITY_LEVEL = "SpecialCityLevel";
  static constexpr int REWARD_CITY = 2000;
  /// Overridden by the remote key "timeSessionSPCity"; read when a session starts.
  static inline float SPCITY_PLAY_SESSION_TIME = 60.0f;
  static constexpr float TIME_RESPAWN_CRASHABLE_ITEM = 15.0f;
  /// Overridden by the remote key "timeWaitCompleteSPCity"; read when the countdown starts.
  static inline float SPCTIY_TIME_WAIT_COMPLETE = 3.0f;
  static inline int SPCITY_DRIFT_REWARD = 5;
  static inline int SPCITY_ON_AIR_REWARD = 100;
  static inline float SPCITY_UI_REWARD_TIME_REMAIN = 15.0f;
  static constexpr int REWARD_1_STAR = 1000;
  static constexpr int REWARD_2_STAR = 2000;
  static constexpr int REWARD_3_STAR = 4500;
  static constexpr int REWARD_SUB_MISSION = 500;
  static constexpr int REWARD_EVENT = 1;
  static constexpr float COLLECTABLE_ITEM_NITRO_VALUE = 25.0f;
  static constexpr int COLLECTABLE_ITEM_COIN_VALUE = 10;
  static constexpr int PAINT_PRICE = 500;

  // Names built from the entries; ids are written without leading zeros and names are case-sensitive.
  /// "SS0_LV3" for season 0, level 3.
  static std::string RampLevelScene(int seasonId, int levelId);
  /// "JUMP_LV3".
  static std::string JumpLevelScene(int levelId);
  /// "LV_3", a level of the plain level selector.
  static std::string LevelScene(int levelId);
  /// "Car/car_3".
  static std::string CarTemplate(int carId);
  /// "Character/char_2".
  static std::string CharacterTemplate(int characterId);
  /// "JUMP_3", the analytics level label of a jump level.
  static std::string JumpLevelLabel(int levelId);
};

}  // namespace Base::Brimwood
