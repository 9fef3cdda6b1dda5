// Reads outside bytes as the kept receipts file and verifies every receipt in it (and the bytes as one
// receipt) against the shipped store key: any input is trusted or refused with a reason, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ads/ReceiptStore.h"
#include "ads/ReceiptVerifier.h"
#include "engine/storage/DataFolder.h"
#include "fuzz/InputFile.h"

namespace {

// The shipped PurchaseSettings' storePublicKey: the seeds are signed with its private half.
constexpr std::string_view kStoreKey = "83a928f0e941269c7b479078d527bd560ddbf3dcd783d745f27a75786ebc96f1";

void Check(const Base::Ads::ReceiptVerifier& verifier, std::string_view receipt) {
  const auto result = verifier.Verify(receipt);
  if (result.receipt.has_value() == !result.refusal.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::InputFile file(Base::Ads::ReceiptStore::kFileName);
  static const Base::Ads::ReceiptVerifier verifier(kStoreKey);
  if (!verifier.usable()) std::abort();
  file.Fill(data, size);
  engine::DataFolder::SetOverride(file.folder());
  if (auto receipts = Base::Ads::ReceiptStore::Load()) {
    for (const auto& receipt : *receipts) Check(verifier, receipt);
  }
  Check(verifier, std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
