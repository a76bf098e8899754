#pragma once

#include <string>
#include <utility>
#include <vector>

#include "device/store/PlatformStore.h"
#include "game/records/ProductTypes.h"

namespace quendle {

using StoreProductKind = device::StoreProductKind;

// One product the game sells through the platform stores.
struct StoreProduct final {
    ProductTypes ProductType = ProductTypes::Gold1;
    StoreProductKind StoreProductType = StoreProductKind::Consumable;
    std::string ProductName;
    int Quantity = 0;
    bool OneTimeOnly = false;
    std::string ProductIdApple;
    std::string ProductIdGoogle;

    StoreProduct() = default;
    StoreProduct(ProductTypes productType, StoreProductKind storeProductType, std::string productName,
                 int quantity, bool oneTimeOnly, std::string productIdApple, std::string productIdGoogle)
        : ProductType(productType),
          StoreProductType(storeProductType),
          ProductName(std::move(productName)),
          Quantity(quantity),
          OneTimeOnly(oneTimeOnly),
          ProductIdApple(std::move(productIdApple)),
          ProductIdGoogle(std::move(productIdGoogle)) {}

    // Both stores list every product under the same id.
    const std::string& GetAppropriateProductId() const { return ProductIdGoogle; }
};

// A product as another part of the game names it; nothing fills it in yet.
struct GameProduct final {
    std::string id;
    std::string itemType;
};

// The catalogue in its fixed order, which registration and every search by id follow.
using StoreProducts = std::vector<std::pair<ProductTypes, StoreProduct>>;
StoreProducts MakeStoreProducts();

}  // namespace quendle
