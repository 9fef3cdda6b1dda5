// The price rule shared by the wheel and paint collections: every third element (and the first) for
// videos, the others for growing coin prices, the last 15 % for level progress.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "data/items/CurrencyType.h"
#include "engine/log/Debug.h"

namespace Base::PartPrices {

template <class T>
void Force(std::vector<T>& elements, int priceBase) {
  int ads = 0;
  int coins = 0;
  const double levelFrom = 0.85 * static_cast<double>(elements.size());
  for (std::size_t i = 0; i < elements.size(); ++i) {
    T& e = elements[i];
    if (static_cast<double>(i) >= levelFrom) {
      e.currencyType = CurrencyType::Level;
      e.price = priceBase * std::max(1, 2 * coins);
    } else if (i != 0 && i % 3 != 0) {
      e.currencyType = CurrencyType::Soft;
      e.price = priceBase * std::max(1, 2 * coins);
      ++coins;
    } else {
      e.currencyType = CurrencyType::Ad;
      e.price = ads < 2 ? 1 : 2;
      ++ads;
    }
    engine::Debug::Log(e.name + " price: " + std::to_string(e.price) + " - " +
                       std::string(ToString(e.currencyType)));
  }
}

}  // namespace Base::PartPrices
