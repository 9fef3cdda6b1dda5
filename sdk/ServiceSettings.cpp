/*
 * Turns the settings JSON into a ServiceSettings, starting from the built-in values and applying
 * the keys that are present. LoadFile reads the bytes and hands the parsed document to Parse,
 * which checks each section and leaves scripts to ReadScripts and the store to ReadStore. The
 * small readers take a value together with its path, such as store.products[2].price, so that a
 * failure names the place. They report by throwing, and LoadFile turns the exception into one log
 * line and the default settings, so a file is taken whole or not at all.
 */
#include "sdk/ServiceSettings.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/storage/AtomicFile.h"

namespace sdk {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& where, const std::string& reason) {
  throw std::invalid_argument(where + ": " + reason);
}

// Returns the reference it was given, so callers can wrap the check around the value they go on to
// read. Refusing unlisted keys makes a misspelt one an error instead of a silently kept default. A
// key added to a reader must therefore be added to its list too.
const json& Object(const json& value, const std::string& where,
                   std::initializer_list<std::string_view> keys) {
  if (!value.is_object()) Fail(where, "expected an object");
  for (const auto& [key, _] : value.items()) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) Fail(where, "unknown key '" + key + "'");
  }
  return value;
}

double Number(const json& value, const std::string& where, double min, double max) {
  if (!value.is_number()) Fail(where, "expected a number");
  double n = value.get<double>();
  // NaN compares false with both limits and would pass the range test alone. The limits themselves
  // are allowed.
  if (!std::isfinite(n) || n < min || n > max) Fail(where, "out of range");
  return n;
}

int Integer(const json& value, const std::string& where, int min, int max) {
  // A value written as 5.0 counts as a float and is refused. Number checks the range before the
  // cast, so the cast cannot overflow.
  if (!value.is_number_integer()) Fail(where, "expected an integer");
  return static_cast<int>(Number(value, where, min, max));
}

std::string Text(const json& value, const std::string& where) {
  if (!value.is_string()) Fail(where, "expected a string");
  return value.get<std::string>();
}

// "never", or {"frames": n} / {"seconds": s} / {"unscaledSeconds": s}.
Latency ReadLatency(const json& value, const std::string& where) {
  constexpr double kMax = 1e6;
  // Any other string falls through to Object, which refuses it.
  if (value == "never") return Latency::Never();
  Object(value, where, {"frames", "seconds", "unscaledSeconds"});
  // Rejects an empty object and two units at once. After this exactly one of the three keys is
  // present, so the last return needs no test of its own.
  if (value.size() != 1) Fail(where, "expected one of frames, seconds, unscaledSeconds or \"never\"");
  if (value.contains("frames")) return Latency::Frames(Integer(value["frames"], where + ".frames", 0, kMax));
  if (value.contains("seconds"))
    return Latency::Seconds(Number(value["seconds"], where + ".seconds", 0, kMax));
  return Latency::UnscaledSeconds(Number(value["unscaledSeconds"], where + ".unscaledSeconds", 0, kMax));
}

// Each field is optional, and an object without them gives a success with code 0 and no wait.
// Unknown keys are left to the callers, whose lists differ: a script's object may also hold
// delivery and queue.
Outcome ReadOutcome(const json& value, const std::string& where) {
  Outcome o;
  if (value.contains("outcome")) {
    const std::string kind = Text(value["outcome"], where + ".outcome");
    if (kind == "success") {
      o.result = Outcome::Result::Success;
    } else if (kind == "failure") {
      o.result = Outcome::Result::Failure;
    } else if (kind == "canceled") {
      o.result = Outcome::Result::Canceled;
    } else {
      Fail(where + ".outcome", "expected success, failure or canceled");
    }
  }
  if (value.contains("code")) o.code = Integer(value["code"], where + ".code", -1'000'000, 1'000'000);
  if (value.contains("message")) o.message = Text(value["message"], where + ".message");
  if (value.contains("latency")) o.latency = ReadLatency(value["latency"], where + ".latency");
  return o;
}

Script ReadScript(const json& value, const std::string& where) {
  Object(value, where, {"delivery", "outcome", "code", "message", "latency", "queue"});
  Script script;
  if (value.contains("delivery")) {
    std::optional<Delivery> d = ParseDelivery(Text(value["delivery"], where + ".delivery"));
    if (!d) Fail(where + ".delivery", "expected Immediate, MainNextFrame or WorkerThread");
    script.SetDelivery(*d);
  }
  // The script's own fields make the repeated outcome. With {"outcome": "failure", "code": 7,
  // "queue": [{}]} the first call succeeds and the later ones fail with code 7.
  script.Repeat(ReadOutcome(value, where));
  if (value.contains("queue")) {
    const json& queue = value["queue"];
    if (!queue.is_array()) Fail(where + ".queue", "expected an array");
    for (std::size_t i = 0; i < queue.size(); ++i) {
      const std::string at = where + ".queue[" + std::to_string(i) + "]";
      // The key list is shorter here: delivery belongs to the whole operation, and a queue inside
      // a queue is refused. Items are appended in file order, which is the order they are answered
      // in.
      script.Queue(ReadOutcome(Object(queue[i], at, {"outcome", "code", "message", "latency"}), at));
    }
  }
  return script;
}

void ReadScripts(ServiceSettings& settings, const std::string& service, const json& section) {
  if (!section.contains("scripts")) return;
  const std::string where = service + ".scripts";
  const json& scripts = section["scripts"];
  if (!scripts.is_object()) Fail(where, "expected an object");
  for (const auto& [operation, value] : scripts.items()) {
    // Operation names are not checked here, since the settings do not know what a service offers;
    // the StandIn constructor warns about names it lacks.
    settings.scripts[service].insert_or_assign(operation, ReadScript(value, where + "." + operation));
  }
}

// The catalogue (unique ids, a price each), the owned products (non-consumables of the catalogue) and the
// signing key (empty, or a 32-byte seed in hex).
void ReadStore(ServiceSettings& settings, const json& section) {
  const json& st = Object(section, "store", {"scripts", "products", "owned", "signingKey"});
  ReadScripts(settings, "store", st);
  store::StoreSettings& out = settings.store;
  if (st.contains("products")) {
    if (!st["products"].is_array()) Fail("store.products", "expected an array");
    for (std::size_t i = 0; i < st["products"].size(); ++i) {
      const std::string at = "store.products[" + std::to_string(i) + "]";
      const json& p = Object(st["products"][i], at, {"id", "type", "price", "title", "currency"});
      store::CatalogueEntry entry;
      entry.id = p.contains("id") ? Text(p["id"], at + ".id") : "";
      if (entry.id.empty()) Fail(at + ".id", "expected a product id");
      // Compares with the entries already accepted, so of two equal ids the path of the later one
      // is reported.
      for (const store::CatalogueEntry& other : out.products)
        if (other.id == entry.id) Fail(at + ".id", "a second product '" + entry.id + "'");
      // Without a type the entry keeps the default of CatalogueEntry. The id and the price have no
      // such fallback and must be present and not empty.
      if (p.contains("type")) {
        std::optional<store::ProductType> type = store::ParseProductType(Text(p["type"], at + ".type"));
        if (!type) Fail(at + ".type", "expected Consumable or NonConsumable");
        entry.type = *type;
      }
      entry.price = p.contains("price") ? Text(p["price"], at + ".price") : "";
      if (entry.price.empty()) Fail(at + ".price", "expected the localised price");
      if (p.contains("title")) entry.title = Text(p["title"], at + ".title");
      if (p.contains("currency")) entry.currency = Text(p["currency"], at + ".currency");
      out.products.push_back(std::move(entry));
    }
  }
  // Has to come after the products, because each id is looked up among them. The order of the two
  // keys in the file does not matter.
  if (st.contains("owned")) {
    if (!st["owned"].is_array()) Fail("store.owned", "expected an array");
    for (std::size_t i = 0; i < st["owned"].size(); ++i) {
      const std::string at = "store.owned[" + std::to_string(i) + "]";
      const std::string id = Text(st["owned"][i], at);
      auto entry = std::find_if(out.products.begin(), out.products.end(),
                                [&](const store::CatalogueEntry& e) { return e.id == id; });
      if (entry == out.products.end() || entry->type != store::ProductType::NonConsumable)
        Fail(at, "expected a non-consumable of store.products");
      out.owned.push_back(id);
    }
  }
  if (st.contains("signingKey")) {
    out.signingKey = Text(st["signingKey"], "store.signingKey");
    // The emptiness test comes first because an empty text, which is allowed, would fail the
    // length test.
    if (!out.signingKey.empty() &&
        (out.signingKey.size() != 64 ||
         out.signingKey.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos))
      Fail("store.signingKey", "expected 64 hex digits (a 32-byte Ed25519 seed) or nothing");
  }
}

}  // namespace

// Fills a fresh object, so an absent section or key leaves its default, and an exception leaves
// the caller no half-filled settings.
ServiceSettings ServiceSettings::Parse(const json& document) {
  ServiceSettings s;
  Object(document, "services.json",
         {"analytics", "remoteConfig", "messaging", "attribution", "device", "store"});
  if (document.contains("analytics"))
    ReadScripts(s, "analytics", Object(document["analytics"], "analytics", {"scripts"}));
  if (document.contains("remoteConfig")) {
    const json& r = Object(
        document["remoteConfig"], "remoteConfig",
        {"scripts", "source", "throttleFetches", "throttleWindowSeconds", "maxBytes", "timeoutSeconds"});
    ReadScripts(s, "remoteConfig", r);
    if (r.contains("source")) s.remoteConfig.source = Text(r["source"], "remoteConfig.source");
    if (r.contains("throttleFetches"))
      s.remoteConfig.throttleFetches = Integer(r["throttleFetches"], "remoteConfig.throttleFetches", 1, 1000);
    // The upper limit is 86400 * 7 = 604800 seconds, one week; a window of 0 is accepted.
    if (r.contains("throttleWindowSeconds"))
      s.remoteConfig.throttleWindowSeconds =
          Number(r["throttleWindowSeconds"], "remoteConfig.throttleWindowSeconds", 0, 86400 * 7);
    // The upper limit 16 << 20 is 16777216 bytes (16 MiB), which fits an int. The lower limit
    // keeps a negative number from becoming a huge size_t.
    if (r.contains("maxBytes"))
      s.remoteConfig.maxBytes = Integer(r["maxBytes"], "remoteConfig.maxBytes", 2, 16 << 20);
    if (r.contains("timeoutSeconds"))
      s.remoteConfig.timeoutSeconds = Number(r["timeoutSeconds"], "remoteConfig.timeoutSeconds", 0.1, 600);
  }
  if (document.contains("messaging")) {
    const json& m = Object(document["messaging"], "messaging", {"scripts", "token"});
    ReadScripts(s, "messaging", m);
    if (m.contains("token")) s.messaging.token = Text(m["token"], "messaging.token");
  }
  if (document.contains("attribution")) {
    const json& a = Object(document["attribution"], "attribution",
                           {"scripts", "devKey", "appId", "attributionId", "conversionData"});
    ReadScripts(s, "attribution", a);
    if (a.contains("devKey")) s.attribution.devKey = Text(a["devKey"], "attribution.devKey");
    if (a.contains("appId")) s.attribution.appId = Text(a["appId"], "attribution.appId");
    if (a.contains("attributionId"))
      s.attribution.attributionId = Text(a["attributionId"], "attribution.attributionId");
    if (a.contains("conversionData")) {
      if (!a["conversionData"].is_object()) Fail("attribution.conversionData", "expected an object");
      // The setting holds JSON text, so the checked object is written back in compact form,
      // without the file's spacing and with its keys sorted.
      s.attribution.conversionData = a["conversionData"].dump();
    }
  }
  if (document.contains("device")) {
    const json& d = Object(document["device"], "device",
                           {"scripts", "reachability", "deviceId", "advertisingId", "model"});
    ReadScripts(s, "device", d);
    if (d.contains("reachability")) {
      auto r = device::ParseReachability(Text(d["reachability"], "device.reachability"));
      if (!r)
        Fail("device.reachability",
             "expected NotReachable, ReachableViaCarrierDataNetwork or "
             "ReachableViaLocalAreaNetwork");
      s.device.reachability = *r;
    }
    if (d.contains("deviceId")) s.device.deviceId = Text(d["deviceId"], "device.deviceId");
    if (d.contains("advertisingId"))
      s.device.advertisingId = Text(d["advertisingId"], "device.advertisingId");
    if (d.contains("model")) s.device.model = Text(d["model"], "device.model");
  }
  if (document.contains("store")) ReadStore(s, document["store"]);
  return s;
}

ServiceSettings ServiceSettings::LoadFile(const std::filesystem::path& path) {
  std::optional<std::string> bytes = engine::AtomicFile::Read(path, kMaxBytes);
  std::string reason;
  if (!bytes) {
    reason = "missing or unreadable";
  } else {
    // A syntax error from json::parse and a bad key from Parse both derive from std::exception and
    // end in the same catch. Success returns from inside the try, so the error log after it is
    // reached only on failure.
    try {
      ServiceSettings settings = Parse(json::parse(*bytes));
      engine::Debug::Log("[Services] settings loaded from " + path.string());
      return settings;
    } catch (const std::exception& e) {
      reason = e.what();
    }
  }
  // Whether bytes holds a value tells the two failures apart: a file that was read is reported as
  // malformed with the exception's text, otherwise the reason stands alone.
  engine::Debug::LogError("[Services] " + path.string() + " is " +
                          (bytes ? "malformed (" + reason + ")" : reason) + "; using the built-in defaults");
  return ServiceSettings{};
}

ServiceSettings ServiceSettings::Load() {
  return LoadFile(engine::Resources::AssetsRoot() / kFile);
}

// The maps compare with std::less<>, so a string_view is looked up without building a string. The
// pointer leads into scripts and is valid only while that entry exists; null tells StandIn to use
// the operation's own default.
const Script* ServiceSettings::FindScript(std::string_view service, std::string_view operation) const {
  auto s = scripts.find(service);
  if (s == scripts.end()) return nullptr;
  auto o = s->second.find(operation);
  return o == s->second.end() ? nullptr : &o->second;
}

}  // namespace sdk
