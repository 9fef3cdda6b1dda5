/*
 * Loads the advertising settings from their JSON asset and answers which networks, unit ids and
 * keys apply. Callers go through Instance or Required, which share one cached copy, so a run-time
 * change is seen by later readers. The flagsNetWork pair translates between the network list and a
 * single number, using the table of supported combinations.
 */
#include "ads/AdsSettings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/StringExtend.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"

namespace Base::Ads {
namespace {

using Networks = std::vector<AdMediation>;

struct MediationChoice {
  std::int32_t flags;
  Networks networks;
  bool showIron;
  const char* label;
};

// A combined number is the sum of its networks: IRON 1 and ADMOB 4 make 5, MAX 2 and ADMOB 4 make
// 6. IRON with MAX, which would be 3, has no row and is therefore refused. List order matters, as
// the first network becomes the default mediation.
const MediationChoice kChoices[] = {
    {0, {}, false, nullptr},
    {1, {AdMediation::IRON}, true, "IRON"},
    {2, {AdMediation::MAX}, false, "MAX"},
    {4, {AdMediation::ADMOB}, false, "ADMOB"},
    {5, {AdMediation::IRON, AdMediation::ADMOB}, true, "IRON + ADMOB"},
    {6, {AdMediation::MAX, AdMediation::ADMOB}, false, "MAX + ADMOB"},
};

std::optional<AdsSettings> loaded;
// Kept apart from `loaded`, which is also empty after a failed load; without it each call would
// read the asset again.
bool read = false;

}  // namespace

AdsSettings* AdsSettings::Instance() {
  // Read once: a missing or damaged asset is logged once, not on every ad request.
  if (!read) {
    read = true;
    loaded = Load();
    if (loaded) engine::Debug::Log(loaded->Summary());
  }
  return loaded ? &*loaded : nullptr;
}

AdsSettings& AdsSettings::Required() {
  if (AdsSettings* settings = Instance()) return *settings;
  // One shared object for the whole process, so callers can hold the reference and changes made
  // through it persist.
  static AdsSettings none = NoNetworks();
  return none;
}

std::optional<AdsSettings> AdsSettings::Load() {
  const std::string file = std::string(resDir) + "/" + std::string(fileName) + std::string(fileExtension);
  const auto unusable = [&file](const std::string& fault) {
    engine::Debug::LogError("[AdsSettings] " + file + " " + fault + "; ads run with no networks");
    return std::optional<AdsSettings>{};
  };
  std::error_code error;
  // The error_code overload reports a file system failure as false instead of throwing, so such a
  // failure is also logged as missing.
  if (!std::filesystem::is_regular_file(engine::Resources::AssetsRoot() / file, error))
    return unusable("is missing");
  std::optional<std::string> text = engine::Resources::ReadText(file);
  if (!text) return std::nullopt;  // Resources logged why.
  // With exceptions turned off, bad syntax yields a discarded value, tested on the next line.
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) return unusable("is not valid JSON");
  try {
    return json.get<AdsSettings>();
  } catch (const std::exception& e) {
    // Record damage (engine::RecordError) as well as nlohmann's own conversion errors.
    return unusable(std::string("does not fit: ") + e.what());
  }
}

AdsSettings AdsSettings::NoNetworks() {
  AdsSettings none;
  none.adsNetWork.clear();
  none.useBanner = AdMediation::NONE;
  none.useMRec = AdMediation::NONE;
  return none;
}

bool AdsSettings::Uses(AdMediation network) const {
  return std::find(adsNetWork.begin(), adsNetWork.end(), network) != adsNetWork.end();
}

// IRON is tested before MAX, so a list with all three networks gives 5. A derived 0 is
// indistinguishable from not yet derived, so the next call works it out again.
AdMediation AdsSettings::flagsNetWork() {
  if (_flagsNetWork == 0) {
    const bool admob = Uses(AdMediation::ADMOB);
    _flagsNetWork = admob && Uses(AdMediation::IRON)  ? 5
                    : admob && Uses(AdMediation::MAX) ? 6
                    : admob                           ? 4
                                                      : 0;
  }
  return static_cast<AdMediation>(_flagsNetWork);
}

void AdsSettings::flagsNetWork(AdMediation value) {
  // The comparison may itself derive and store the number. When it matches, the list keeps its
  // present content and order instead of being rebuilt from the table.
  if (value == flagsNetWork()) return;
  const auto raw = static_cast<std::int32_t>(value);
  const auto* choice = std::find_if(std::begin(kChoices), std::end(kChoices),
                                    [&](const MediationChoice& c) { return c.flags == raw; });
  if (choice == std::end(kChoices)) {
    _flagsNetWork = 0;
    adsNetWork.clear();
    engine::Debug::LogError("NOT SUPPORT");
    return;
  }
  _flagsNetWork = raw;
  adsNetWork = choice->networks;
  // Only ever switched on here; choosing a combination without IRON leaves showIRON as it was.
  if (choice->showIron) showIRON = true;
  if (choice->label != nullptr) engine::Debug::Log(std::string("Use Mediation: ") + choice->label);
}

// Any platform other than Android gets the iOS ids, here and in MaxIds; IronAppKey falls back the
// other way, to the Android key.
const AdUnitId& AdsSettings::AdmobIds(DevicePlatform platform) const {
  return platform == DevicePlatform::Android ? ADMOB_Android : ADMOB_iOS;
}

const AdUnitIdBase& AdsSettings::MaxIds(DevicePlatform platform) const {
  return platform == DevicePlatform::Android ? MAX_Android : MAX_iOS;
}

const std::string& AdsSettings::IronAppKey(DevicePlatform platform) const {
  return platform == DevicePlatform::IPhone ? ironIOSAppKey : ironAndroidAppKey;
}

// This line goes to the log, so a key or application id added to it must pass through Redact as
// well.
std::string AdsSettings::Summary() const {
  using StringExtend::Redact;
  return "[AdsSettings] Loaded: AppsFlyerDevKey " + Redact(AppsFlyerDevKey) + ", AdMob app Android " +
         Redact(ADMOB_Android.appId) + " iOS " + Redact(ADMOB_iOS.appId) + ", ironSource key Android " +
         Redact(ironAndroidAppKey) + " iOS " + Redact(ironIOSAppKey) + ", MAX key " + Redact(maxSdkKey);
}

}  // namespace Base::Ads
