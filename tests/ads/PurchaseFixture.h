// Purchases over the store stand-in, beside the ads manager of AdsFixture: a store selling remove-ads and
// a consumable, the purchase settings pointed at the store's key (restored afterwards), the game's data
// launched as at start-up and launched again as a new process would, and receipts bought from the store
// or signed by someone else.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/PurchaseSettings.h"
#include "data/profile/DataManager.h"
#include "engine/object/World.h"
#include "sdk/store/Receipt.h"
#include "sdk/store/ReceiptSigner.h"
#include "sdk/store/Store.h"
#include "tests/ads/AdsFixture.h"
#include "tests/data/ForgetDataManager.h"

namespace Base::Ads {

inline constexpr const char* kNoAds = "test.removeads";
inline constexpr const char* kCoins = "test.coins";

/// A receipt in the store's layout whose payload names `productId`, signed by `signer`.
inline std::string SignedReceipt(const sdk::store::ReceiptSigner& signer, const std::string& productId,
                                 const std::string& orderId = "GPA.1234-5678-9012-34567") {
  namespace receipt = sdk::store::receipt;
  const std::string payload = nlohmann::ordered_json{
      {receipt::kOrderId, orderId},
      {receipt::kProductId, productId},
      {receipt::kPurchaseToken,
       "0123456789abcdef"}}.dump();
  return nlohmann::ordered_json{{receipt::kStore, receipt::kStoreName},
                                {receipt::kTransactionId, orderId},
                                {receipt::kPayload, payload},
                                {receipt::kSignature, signer.Sign(payload)}}
      .dump();
}

/// `productId` as the store hands it over, with `receipt`.
inline sdk::store::Product WithReceipt(const std::string& productId, std::string receipt) {
  sdk::store::Product product;
  product.id = productId;
  product.transactionID = "GPA.1234-5678-9012-34567";
  product.receipt = std::move(receipt);
  return product;
}

class PurchaseFixture : public AdsFixture {
 protected:
  PurchaseFixture() : saved_(Settings()) {
    store().AddProduct({kNoAds, sdk::store::ProductType::NonConsumable, "$2.99", "Remove Ads", "USD"});
    store().AddProduct({kCoins, sdk::store::ProductType::Consumable, "$0.99", "Coins", "USD"});
    Settings().removeAdsProductId = kNoAds;
    Settings().storePublicKey = store().publicKey();
  }
  ~PurchaseFixture() override {
    Settings() = saved_;
    data_testing::ForgetDataManager();
  }

  static PurchaseSettings& Settings() {
    PurchaseSettings* settings = PurchaseSettings::Instance();
    if (!settings) throw std::logic_error("the shipped purchase settings do not load");
    return *settings;
  }
  sdk::store::Store& store() { return services().store(); }

  /// A start of the game's data, as a new process makes it: a fresh data manager that loads the save at
  /// its first frame (the ads manager's hook then derives the entitlement).
  UserData& Launch() {
    data_testing::ForgetDataManager();
    auto& manager = engine::CreateGameObject("DataManager").AddComponent<DataManager>();
    auto vehicles = std::make_shared<VehicleDatas>();
    vehicles->list.resize(1);
    vehicles->list[0].name = vehicles->list[0].id = "car_0";
    manager.vehicleDatas = vehicles;
    StepFrames(1);
    return *DataManager::UserData;
  }

  /// `productId` bought from the store, with the store's receipt.
  sdk::store::Product Bought(const std::string& productId) {
    std::optional<sdk::store::Product> bought;
    engine::ScopedConnection listening = store().AddPurchaseListener(
        productId, [&](const sdk::store::PurchaseResult& r) { bought = r.product; });
    store().Purchase(productId);
    Settle(1);
    if (!bought || !bought->hasReceipt()) throw std::logic_error("the store did not sell " + productId);
    return *bought;
  }

 private:
  PurchaseSettings saved_;
};

}  // namespace Base::Ads
