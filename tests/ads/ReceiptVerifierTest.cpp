// Which receipts the game trusts: a store's genuine receipt, and none of the forms a forger or a damaged
// file makes of one.
#include "ads/ReceiptVerifier.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/ads/PurchaseFixture.h"

namespace Base::Ads {
namespace {

using nlohmann::json;
using sdk::store::ReceiptSigner;
namespace receipt = sdk::store::receipt;

/// `text` parsed, changed by `edit`, written again.
std::string Edited(const std::string& text, const std::function<void(json&)>& edit) {
  // Writing the JSON again may reorder the outer keys, but the payload is a string inside it and
  // keeps its exact bytes. The signature therefore still holds unless the edit touches the payload
  // or the signature itself.
  json value = json::parse(text);
  edit(value);
  return value.dump();
}

TEST(ReceiptVerifierTest, TheStoresReceiptProvesItsPayload) {
  const ReceiptSigner store = ReceiptSigner::Generate();
  // The verifier gets only the public half of the key. The order id differs from the helper's
  // default, so the check below proves it was read from this receipt.
  ReceiptVerifier::Result result =
      ReceiptVerifier(store.PublicKeyHex()).Verify(SignedReceipt(store, kNoAds, "GPA.0001"));
  ASSERT_TRUE(result.receipt) << result.refusal;
  EXPECT_EQ(result.receipt->productId, kNoAds);
  EXPECT_EQ(result.receipt->orderId, "GPA.0001");
  EXPECT_EQ(result.receipt->purchaseToken, "0123456789abcdef");
  EXPECT_TRUE(result.refusal.empty());
}

TEST(ReceiptVerifierTest, ForgedEditedAndDamagedReceiptsAreRefused) {
  const ReceiptSigner store = ReceiptSigner::Generate();
  const ReceiptSigner forger = ReceiptSigner::Generate();
  const std::string genuine = SignedReceipt(store, kCoins);
  // The payload is JSON text held in a string, and the signature covers that text, not the outer
  // object.
  const std::string payloadOf = json::parse(genuine)[receipt::kPayload];
  struct Case {
    const char* name;
    std::string text;
    const char* refusal;
  };
  // Each case names the exact refusal, which shows how far the receipt got. "00ff" is 4 hex digits
  // where an Ed25519 signature needs 128, and 128 times 'g' has the length but not the digits, so
  // both count as no signature. The changed transaction id lies outside the signed payload, so
  // only its comparison with the signed order catches it. Trailing spaces are valid JSON, which
  // leaves length as the only reason to refuse the last case.
  const std::vector<Case> cases = {
      {"signed by another key", SignedReceipt(forger, kNoAds),
       "the signature does not verify against the store's key"},
      {"another product written into the signed payload",
       Edited(genuine,
              [&](json& r) {
                // Turns test.coins into test.removeads inside the signed text and leaves the old
                // signature in place.
                std::string payload = payloadOf;
                payload.replace(payload.find(kCoins), std::string(kCoins).size(), kNoAds);
                r[receipt::kPayload] = payload;
              }),
       "the signature does not verify against the store's key"},
      {"another receipt's signature",
       Edited(genuine,
              [&](json& r) {
                // This signature is genuine and made with the right key, but over a different
                // payload.
                r[receipt::kSignature] = json::parse(SignedReceipt(store, kNoAds))[receipt::kSignature];
              }),
       "the signature does not verify against the store's key"},
      {"a signature cut short", Edited(genuine, [](json& r) { r[receipt::kSignature] = "00ff"; }),
       "the receipt has no payload or no signature"},
      {"a signature that is not hex",
       Edited(genuine, [](json& r) { r[receipt::kSignature] = std::string(128, 'g'); }),
       "the receipt has no payload or no signature"},
      {"no payload", Edited(genuine, [](json& r) { r.erase(receipt::kPayload); }),
       "the receipt has no payload or no signature"},
      {"a payload that is not text", Edited(genuine, [](json& r) { r[receipt::kPayload] = json::object(); }),
       "the receipt has no payload or no signature"},
      {"an unsigned transaction id that differs",
       Edited(genuine, [](json& r) { r[receipt::kTransactionId] = "GPA.9999"; }),
       "the transaction differs from the signed order"},
      {"a signed payload naming no product",
       [&] {
         // Properly signed and with matching order ids, so the missing product is the only thing
         // left to refuse.
         const std::string payload = R"({"orderId":"GPA.1"})";
         return json{{receipt::kTransactionId, "GPA.1"},
                     {receipt::kPayload, payload},
                     {receipt::kSignature, store.Sign(payload)}}
             .dump();
       }(),
       "the signed payload names no product or no order"},
      {"a signed payload that is not JSON",
       [&] {
         // A valid signature does not make the content usable: the signed text must also parse and
         // name a product and an order.
         return json{{receipt::kPayload, "test.removeads"},
                     {receipt::kSignature, store.Sign("test.removeads")}}
             .dump();
       }(),
       "the signed payload names no product or no order"},
      {"not JSON", "{\"Payload\": ", "the receipt is not a JSON object"},
      {"a JSON array", "[1, 2]", "the receipt is not a JSON object"},
      {"nothing", "", "no receipt"},
      {"longer than any receipt", genuine + std::string(receipt::kMaxBytes, ' '), "the receipt is too long"},
  };
  const ReceiptVerifier verifier(store.PublicKeyHex());
  // Proves that the key and the unedited receipt work, so the refusals below come from the edits.
  ASSERT_TRUE(verifier.Verify(genuine).receipt);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReceiptVerifier::Result result = verifier.Verify(c.text);
    EXPECT_FALSE(result.receipt);
    EXPECT_EQ(result.refusal, c.refusal);
  }
}

TEST(ReceiptVerifierTest, AKeyThatIsNotAnEd25519PublicKeyVerifiesNothing) {
  const ReceiptSigner store = ReceiptSigner::Generate();
  const std::string key = store.PublicKeyHex();
  // A public key is 32 bytes, or 64 hex digits. The bad ones are empty, 62 digits, 66 digits, and
  // 64 characters of which two are not hex.
  for (const std::string& bad : {std::string(), key.substr(2), key + "00", "zz" + key.substr(2)}) {
    SCOPED_TRACE(bad);
    const ReceiptVerifier verifier(bad);
    EXPECT_FALSE(verifier.usable());
    // The receipt is correctly signed by the matching store, so the refusal can only come from the
    // key.
    EXPECT_EQ(verifier.Verify(SignedReceipt(store, kNoAds)).refusal,
              "no usable store key in the purchase settings");
  }
}

}  // namespace
}  // namespace Base::Ads
