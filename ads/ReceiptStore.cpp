/*
 * Stores receipts as a JSON list of strings and checks its shape whenever it is read. Load
 * validates the file or its backup through Parse, and Keep loads the list, appends to it and
 * writes the whole list back.
 */
#include "ads/ReceiptStore.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "sdk/store/Receipt.h"

namespace Base::Ads {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxFileBytes = ReceiptStore::kMaxReceipts * (sdk::store::receipt::kMaxBytes + 16);

/// {"receipts": [text, ...]} within the limits; none otherwise.
std::optional<std::vector<std::string>> Parse(std::string_view bytes) {
  // With exceptions off, malformed text yields a discarded value, which is not an object and so
  // fails the next check.
  const json document = json::parse(bytes, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object() || document.size() != 1 || !document.contains("receipts")) return std::nullopt;
  const json& list = document["receipts"];
  if (!list.is_array() || list.size() > ReceiptStore::kMaxReceipts) return std::nullopt;
  std::vector<std::string> receipts;
  for (const json& item : list) {
    if (!item.is_string() || item.get_ref<const std::string&>().size() > sdk::store::receipt::kMaxBytes)
      return std::nullopt;
    receipts.push_back(item.get<std::string>());
  }
  return receipts;
}

}  // namespace

std::filesystem::path ReceiptStore::Path() {
  return engine::DataFolder::Path() / kFileName;
}

std::optional<std::vector<std::string>> ReceiptStore::Load() {
  const std::filesystem::path path = Path();
  std::error_code error;
  // Only when neither file is found does this mean that no receipt was kept. A lone backup still
  // goes on to the validated read.
  if (!std::filesystem::exists(path, error) &&
      !std::filesystem::exists(engine::AtomicFile::BackupPath(path), error))
    return std::vector<std::string>{};
  std::optional<std::string> bytes = engine::AtomicFile::ReadValidated(
      path,
      [](std::string_view text, const std::filesystem::path& source) {
        if (Parse(text)) return true;
        engine::Debug::LogWarning("IAP: " + source.filename().string() + " is not a list of receipts");
        return false;
      },
      kMaxFileBytes);
  if (!bytes) {
    engine::Debug::LogError("IAP: the kept receipts cannot be read");
    return std::nullopt;
  }
  // The bytes already passed Parse in the validator, so this second call yields the list.
  return Parse(*bytes);
}

// A receipt already in the list counts as success without another write. For a new one, the result
// is that of the write, so false means the caller cannot rely on it being there next time.
bool ReceiptStore::Keep(const std::string& receipt) {
  std::optional<std::vector<std::string>> receipts = Load();
  // A damaged file is set aside by Load; the new list starts from this receipt rather than losing it.
  if (!receipts) receipts.emplace();
  if (std::find(receipts->begin(), receipts->end(), receipt) != receipts->end()) return true;
  // Agrees with the limit in Parse: with 255 kept, one more makes 256, which Parse still accepts;
  // with 256 kept, the new one is refused.
  if (receipts->size() >= kMaxReceipts) {
    engine::Debug::LogError("IAP: too many kept receipts: this one is not kept");
    return false;
  }
  receipts->push_back(receipt);
  return engine::AtomicFile::Write(Path(), json{{"receipts", *receipts}}.dump());
}

}  // namespace Base::Ads
