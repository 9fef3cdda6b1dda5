/*
 * Moves configuration values between the game's live record and the remote service by walking one
 * constant table, in which a key's name sits beside its getter, its setter and, for numbers and
 * texts, its check. Init reads the current values through the getters and hands them over as
 * defaults. Get starts the fetch with OnStatus as its callback, and on success OnStatus reads the
 * keys back in table order, stores those that pass and saves. All of this works on the record that
 * DataManager holds plus two values in Constant, so a stored value is the default that a later
 * Init offers.
 */
#include "services/FirebaseRemote.h"

#include <array>
#include <exception>
#include <string>
#include <string_view>
#include <variant>

#include "core/Constant.h"
#include "data/profile/DataManager.h"
#include "engine/log/Debug.h"
#include "sdk/Redact.h"
#include "services/FirebaseManager.h"
#include "services/InvariantNumber.h"

namespace Base {
namespace {

using Defaults = sdk::remoteconfig::RemoteConfig::Defaults;

// Both ends belong to the range: with {0, 60} the values 0 and 60 are stored. RangeText prints the
// same two numbers in the warning, so the bounds are written once, in the table.
template <class T>
struct Range {
  T min;
  T max;
};

// Accessors are plain function pointers, so the whole table is one constant.
struct IntKey {
  std::int32_t (*get)(GameConfig&);
  void (*set)(GameConfig&, std::int32_t);
  // ApplyKey tests this before it calls set, so an out-of-range number never reaches the record.
  // The largest bound in the table, 999999999, still fits an int32, whose limit is 2147483647.
  Range<std::int32_t> range;
};
// Bounds may be written as whole numbers, such as {0, 3600}, because a float holds these constants
// exactly. A bound it can't hold, such as 16777217, would be a narrowing error inside the braces
// and would not compile.
struct FloatKey {
  float (*get)(GameConfig&);
  void (*set)(GameConfig&, float);
  Range<float> range;
};
// Has no check, since both values of a bool are acceptable.
struct BoolKey {
  bool (*get)(GameConfig&);
  void (*set)(GameConfig&, bool);
};
// The setter takes its string by value so that ApplyKey can move the fetched text through it into
// the record.
struct TextKey {
  std::string (*get)(GameConfig&);
  void (*set)(GameConfig&, std::string);
  // Must be set in each text row, because ApplyKey calls it without testing for null. It decides
  // on the whole text and runs before the text is stored.
  bool (*valid)(std::string_view);
};
// The alternative held in field selects how the key is offered, read, checked and logged. Adding a
// fifth kind means adding an overload to the visitors in DefaultOf and in ApplyKey, since
// std::visit does not compile while one alternative has no match. The name is compared exactly,
// including case, with the entries of kDefaultsOrder.
struct Key {
  std::string_view name;
  std::variant<IntKey, FloatKey, BoolKey, TextKey> field;
};

// Compares with '0' and '9' directly, so the result does not depend on the locale and a negative
// char is simply refused.
bool IsDigits(std::string_view text, std::size_t count) {
  if (text.size() != count) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

/// Empty (no unit) or an AdMob unit id: "ca-app-pub-" + 16 digits + "/" + 10 digits.
bool IsAdMobUnitId(std::string_view text) {
  constexpr std::string_view kPrefix = "ca-app-pub-";
  // An empty text passes before the prefix test, so a remote value can clear a unit id that the
  // record holds.
  if (text.empty()) return true;
  if (!text.starts_with(kPrefix)) return false;
  text.remove_prefix(kPrefix.size());
  // Splits at the first slash. For "ca-app-pub-1111111111111111/2222222222" the prefix is gone by
  // now, leaving 16 digits before the slash and 10 after it. A second slash would stay in the last
  // part and fail its digit test.
  const std::size_t slash = text.find('/');
  return slash != std::string_view::npos && IsDigits(text.substr(0, slash), 16) &&
         IsDigits(text.substr(slash + 1), 10);
}

/// At most 64 printable ASCII characters (first-time-user names and variants).
bool IsShortName(std::string_view text) {
  // Counts bytes and sets no lower limit, so an empty name passes.
  if (text.size() > 64) return false;
  for (char c : text) {
    // The bytes of a non-ASCII UTF-8 character fail on either kind of platform: they are negative
    // where char is signed and above 0x7E where it is unsigned.
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

// The keys in the order a successful fetch writes them; the ranges are those of docs/remote-config.md.
const std::array<Key, 29> kKeys = {{
    {"bundleVersion", IntKey{[](GameConfig& c) { return c.bundleVersion; },
                             [](GameConfig& c, std::int32_t v) { c.bundleVersion = v; },
                             {0, 999999999}}},
    {"FTUE_Play",
     BoolKey{[](GameConfig& c) { return c.FTUE_Play; }, [](GameConfig& c, bool v) { c.FTUE_Play = v; }}},
    {"FTUE_Level", TextKey{[](GameConfig& c) { return c.FTUE_Level(); },
                           [](GameConfig& c, std::string v) { c.FTUE_Level(std::move(v)); }, IsShortName}},
    {"FTUE_LevelVariant",
     TextKey{[](GameConfig& c) { return c.FTUE_LevelVariant(); },
             [](GameConfig& c, std::string v) { c.FTUE_LevelVariant(std::move(v)); }, IsShortName}},
    {"FTUE_Character",
     TextKey{[](GameConfig& c) { return c.FTUE_Character(); },
             [](GameConfig& c, std::string v) { c.FTUE_Character(std::move(v)); }, IsShortName}},
    {"FTUE_CharacterSelect", BoolKey{[](GameConfig& c) { return c.FTUE_CharacterSelect(); },
                                     [](GameConfig& c, bool v) { c.FTUE_CharacterSelect(v); }}},
    {"timePlayToShowAd", FloatKey{[](GameConfig& c) { return c.timePlayToShowAd(); },
                                  [](GameConfig& c, float v) { c.timePlayToShowAd(v); },
                                  {0, 3600}}},
    {"timePlayToShowAdReduce", FloatKey{[](GameConfig& c) { return c.timePlayToShowAdReduce(); },
                                        [](GameConfig& c, float v) { c.timePlayToShowAdReduce(v); },
                                        {0, 3600}}},
    {"timePlayToShowOpenAd", FloatKey{[](GameConfig& c) { return c.timePlayToShowOpenAd(); },
                                      [](GameConfig& c, float v) { c.timePlayToShowOpenAd(v); },
                                      {0, 3600}}},
    {"timeToWaitOpenAd", FloatKey{[](GameConfig& c) { return c.timeToWaitOpenAd(); },
                                  [](GameConfig& c, float v) { c.timeToWaitOpenAd(v); },
                                  {0, 60}}},
    {"adShowInterFTUE", IntKey{[](GameConfig& c) { return c.adShowInterFTUE; },
                               [](GameConfig& c, std::int32_t v) { c.adShowInterFTUE = v; },
                               {0, 100}}},
    // Stored as read: its guarded read turns a negative value into 0 later.
    {"adShowFromLevel", IntKey{[](GameConfig& c) { return c.adShowFromLevel(); },
                               [](GameConfig& c, std::int32_t v) { c.adShowFromLevel(v); },
                               {-1000, 1000}}},
    {"adInterOnStart", BoolKey{[](GameConfig& c) { return c.adInterOnStart(); },
                               [](GameConfig& c, bool v) { c.adInterOnStart(v); }}},
    {"adInterOnComplete", BoolKey{[](GameConfig& c) { return c.adInterOnComplete(); },
                                  [](GameConfig& c, bool v) { c.adInterOnComplete(v); }}},
    {"adUseBackup",
     BoolKey{[](GameConfig& c) { return c.adUseBackup; }, [](GameConfig& c, bool v) { c.adUseBackup = v; }}},
    {"adUseBackupRewardInter", BoolKey{[](GameConfig& c) { return c.adUseBackupRewardInter; },
                                       [](GameConfig& c, bool v) { c.adUseBackupRewardInter = v; }}},
    {"adUseBackupBannerInter", BoolKey{[](GameConfig& c) { return c.adUseBackupBannerInter; },
                                       [](GameConfig& c, bool v) { c.adUseBackupBannerInter = v; }}},
    {"adUseOpenBackup", BoolKey{[](GameConfig& c) { return c.adUseOpenBackup; },
                                [](GameConfig& c, bool v) { c.adUseOpenBackup = v; }}},
    {"adUseNative",
     BoolKey{[](GameConfig& c) { return c.adUseNative; }, [](GameConfig& c, bool v) { c.adUseNative = v; }}},
    {"adUseInPlay",
     BoolKey{[](GameConfig& c) { return c.adUseInPlay; }, [](GameConfig& c, bool v) { c.adUseInPlay = v; }}},
    {"forceInterToReward", BoolKey{[](GameConfig& c) { return c.forceInterToReward; },
                                   [](GameConfig& c, bool v) { c.forceInterToReward = v; }}},
    {"forceRewardToInter", BoolKey{[](GameConfig& c) { return c.forceRewardToInter; },
                                   [](GameConfig& c, bool v) { c.forceRewardToInter = v; }}},
    // The three reward values go through their guarded reads and writes.
    {"rewardLevel", IntKey{[](GameConfig& c) { return c.rewardLevel(); },
                           [](GameConfig& c, std::int32_t v) { c.rewardLevel(v); },
                           {1, 100000}}},
    {"rewardLevelScale", FloatKey{[](GameConfig& c) { return c.rewardLevelScale(); },
                                  [](GameConfig& c, float v) { c.rewardLevelScale(v); },
                                  {0.001f, 10}}},
    {"rewardByAd", IntKey{[](GameConfig& c) { return c.rewardByAd(); },
                          [](GameConfig& c, std::int32_t v) { c.rewardByAd(v); },
                          {1, 100000}}},
    {"adInterOpenUnitId",
     TextKey{[](GameConfig& c) { return c.adInterOpenUnitId; },
             [](GameConfig& c, std::string v) { c.adInterOpenUnitId = std::move(v); }, IsAdMobUnitId}},
    {"adMrecOpenUnitId",
     TextKey{[](GameConfig& c) { return c.adMrecOpenUnitId; },
             [](GameConfig& c, std::string v) { c.adMrecOpenUnitId = std::move(v); }, IsAdMobUnitId}},
    {"timeWaitCompleteSPCity",
     FloatKey{[](GameConfig&) { return Brimwood::Constant::SPCTIY_TIME_WAIT_COMPLETE; },
              [](GameConfig&, float v) { Brimwood::Constant::SPCTIY_TIME_WAIT_COMPLETE = v; },
              {0, 60}}},
    {"timeSessionSPCity",
     FloatKey{[](GameConfig&) { return Brimwood::Constant::SPCITY_PLAY_SESSION_TIME; },
              [](GameConfig&, float v) { Brimwood::Constant::SPCITY_PLAY_SESSION_TIME = v; },
              {10, 3600}}},
}};

// The order the defaults are offered in differs from the write order in three places.
constexpr std::array<std::string_view, 29> kDefaultsOrder = {"bundleVersion",
                                                             "FTUE_Play",
                                                             "FTUE_Character",
                                                             "FTUE_CharacterSelect",
                                                             "FTUE_Level",
                                                             "FTUE_LevelVariant",
                                                             "timePlayToShowAd",
                                                             "timePlayToShowAdReduce",
                                                             "timePlayToShowOpenAd",
                                                             "timeToWaitOpenAd",
                                                             "adShowInterFTUE",
                                                             "adShowFromLevel",
                                                             "adInterOnStart",
                                                             "adInterOnComplete",
                                                             "adUseBackup",
                                                             "adUseBackupRewardInter",
                                                             "adUseBackupBannerInter",
                                                             "adUseOpenBackup",
                                                             "adUseNative",
                                                             "adUseInPlay",
                                                             "forceInterToReward",
                                                             "forceRewardToInter",
                                                             "rewardLevel",
                                                             "rewardByAd",
                                                             "rewardLevelScale",
                                                             "adInterOpenUnitId",
                                                             "adMrecOpenUnitId",
                                                             "timeWaitCompleteSPCity",
                                                             "timeSessionSPCity"};

// Scans the table from the start, which is cheap enough for 29 rows. The returned reference points
// into the constant table and stays valid after the call.
const Key& FindKey(std::string_view name) {
  for (const Key& key : kKeys) {
    if (key.name == name) return key;
  }
  // Reached when kDefaultsOrder names a key that has no row in kKeys, so a key that is renamed or
  // removed has to change in both lists. The exception leaves Defaults before it has returned
  // anything.
  throw std::logic_error("unknown remote key " + std::string(name));
}

// Reads the value afresh from the record through the key's getter, so the default is whatever the
// game holds at this moment, not a fixed constant.
sdk::remoteconfig::RemoteConfig::DefaultValue DefaultOf(const Key& key, GameConfig& config) {
  // std::visit needs the same return type from every overload, which is why they all spell out
  // DefaultValue instead of returning their own number or text type.
  struct {
    GameConfig& config;
    sdk::remoteconfig::RemoteConfig::DefaultValue operator()(const IntKey& k) const {
      return std::int64_t{k.get(config)};
    }
    sdk::remoteconfig::RemoteConfig::DefaultValue operator()(const FloatKey& k) const {
      // A plain conversion would carry the float's rounding error along: 0.1f would become
      // 0.10000000149011612, while Widen gives 0.1.
      return InvariantNumber::Widen(k.get(config));
    }
    sdk::remoteconfig::RemoteConfig::DefaultValue operator()(const BoolKey& k) const { return k.get(config); }
    sdk::remoteconfig::RemoteConfig::DefaultValue operator()(const TextKey& k) const { return k.get(config); }
  } visitor{config};
  return std::visit(visitor, key.field);
}

// A text value as a log line shows it: remote texts are outside input.
std::string Quoted(const std::string& text) {
  // The quotes show where the value begins and ends inside the sentence that Refuse builds.
  return "\"" + sdk::LoggedValue(text) + "\"";
}

// Only logs; the caller keeps the current value by returning without calling set. The arguments
// arrive as finished text, so a caller with a remote string passes it through Quoted first. A
// refused 90 for timeToWaitOpenAd with a current value of 5 reads "[Firebase] Remote
// timeToWaitOpenAd: 90 is outside [0, 60]; keeping 5".
void Refuse(std::string_view key, const std::string& value, const std::string& rule,
            const std::string& current) {
  engine::Debug::LogWarning("[Firebase] Remote " + std::string(key) + ": " + value + " " + rule +
                            "; keeping " + current);
}

template <class T>
std::string RangeText(const Range<T>& range) {
  // std::to_string would print a float with six decimals whatever its size. FloatText gives "is
  // outside [0.001, 10]" for the rewardLevelScale range.
  if constexpr (std::is_same_v<T, float>) {
    return "is outside [" + InvariantNumber::FloatText(range.min) + ", " +
           InvariantNumber::FloatText(range.max) + "]";
  } else {
    return "is outside [" + std::to_string(range.min) + ", " + std::to_string(range.max) + "]";
  }
}

// Handles one key: reads the current value, passes it to the manager's typed reader as second
// argument, and checks whatever comes back before storing it. A refused value is logged and ends
// this key alone; the loop in OnStatus goes on with the next one.
void ApplyKey(const Key& key, GameConfig& config) {
  const std::string name(key.name);
  struct {
    // Refers to the local string above, which outlives the visitor because both end with this
    // call.
    const std::string& name;
    GameConfig& config;
    void operator()(const IntKey& k) const {
      // Read before the fetch result, as it serves both as the reader's second argument and as the
      // value named in a warning.
      const std::int32_t current = k.get(config);
      const std::int32_t value = FirebaseManager::RemoteGetValueInt(name, current);
      // For adShowInterFTUE with {0, 100}, 100 is stored and 101 is refused. If the current value
      // is itself out of range and comes back unchanged, it is refused as well and the record
      // stays as it was.
      if (value < k.range.min || value > k.range.max) {
        Refuse(name, std::to_string(value), RangeText(k.range), std::to_string(current));
        return;
      }
      k.set(config, value);
    }
    void operator()(const FloatKey& k) const {
      const float current = k.get(config);
      const float value = FirebaseManager::RemoteGetValueFloat(name, current);
      // Written as a negated "inside" test because of NaN: both comparisons are false for it, so
      // it is refused. The integer form above, value < min || value > max, would let NaN through.
      if (!(value >= k.range.min && value <= k.range.max)) {
        Refuse(name, InvariantNumber::FloatText(value), RangeText(k.range),
               InvariantNumber::FloatText(current));
        return;
      }
      k.set(config, value);
    }
    void operator()(const BoolKey& k) const {
      // The setter runs even when the value read equals the current one.
      k.set(config, FirebaseManager::RemoteGetValueBoolean(name, k.get(config)));
    }
    void operator()(const TextKey& k) const {
      std::string current = k.get(config);
      std::string value = FirebaseManager::RemoteGetValueString(name, current);
      // The check and the warning need the text intact, so it is moved into the record only after
      // both.
      if (!k.valid(value)) {
        Refuse(name, Quoted(value), "is not a valid value", Quoted(current));
        return;
      }
      k.set(config, std::move(value));
    }
  } visitor{name, config};
  std::visit(visitor, key.field);
}

}  // namespace

// Returns a shared pointer by value, so a caller that keeps it holds the same record for its whole
// run even if the data manager switches to another one. Callers have to test it for null.
std::shared_ptr<GameConfig> FirebaseRemote::gameConfig() {
  return DataManager::GameConfig;
}

sdk::remoteconfig::RemoteConfig::Defaults FirebaseRemote::Defaults(GameConfig& config) {
  // The type is written in full because inside this class the bare name Defaults means the
  // function itself, which hides the alias at the top of the namespace.
  sdk::remoteconfig::RemoteConfig::Defaults defaults;
  defaults.reserve(kDefaultsOrder.size());
  // Follows kDefaultsOrder and not the table, so reordering the rows of kKeys changes the order of
  // writes but not the order of this list.
  for (std::string_view name : kDefaultsOrder) {
    defaults.emplace_back(std::string(name), DefaultOf(FindKey(name), config));
  }
  return defaults;
}

engine::Routine FirebaseRemote::Init() {
  // Kept in the coroutine's frame, so the record stays alive while the routine is suspended below.
  const std::shared_ptr<GameConfig> config = gameConfig();
  // Without a record there are no values to offer, so the routine ends here and the manager is not
  // asked to prepare anything.
  if (!config) {
    engine::Debug::LogError("[Firebase] RemoteConfig Init: no game configuration");
    co_return;
  }
  // The list is built in full before the wait begins, so a change made to the record during the
  // wait is not in it.
  co_await FirebaseManager::DoCheckStatus(Defaults(*config), kTimeOut);
}

// Does not look at the record itself; OnStatus does that when the fetch reports. OnStatus is
// static, so the callback does not depend on a FirebaseRemote object staying alive.
engine::Routine FirebaseRemote::Get() {
  co_await FirebaseManager::DoFetchRemoteData(&FirebaseRemote::OnStatus, kCacheExpirationHours, kTimeOut);
}

// Any status but Success returns at once, leaving the record unsaved and logging nothing here.
void FirebaseRemote::OnStatus(FirebaseStatus status) {
  if (status != FirebaseStatus::Success) return;
  // An exception stops the loop part way. If the fifth key throws, the first four stay written in
  // the live record, the rest keep their old values and Save is skipped.
  try {
    const std::shared_ptr<GameConfig> config = gameConfig();
    // Thrown so that a missing record ends in the same error line as a failure while applying.
    if (!config) throw std::runtime_error("no game configuration");
    for (const Key& key : kKeys) ApplyKey(key, *config);
    // Runs once, after the last key, so a save made here covers the whole pass.
    DataManager::Save();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("[Firebase] RemoteConfig apply stopped: ") + e.what());
  }
  // Stands after the try block so that it also runs when applying has failed.
  FirebaseManager::LogStatus();
}

}  // namespace Base
