#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace Korvane {

enum class Goods { Bundles, Packages, Cars, Paints, PaintPackages, Characters, Skins, SkinPackages };

/// What the 3D preview shows of a category's items. Those without one are packages, and have a picture instead.
enum class Previewed { Nothing, Car, Character };

struct ShopCategory {
    constexpr bool HoldsPackages() const { return Preview == Previewed::Nothing; }
    constexpr bool HoldsPaints() const { return Holds == Goods::Paints || Holds == Goods::Skins; }
    constexpr bool HoldsModels() const { return !HoldsPackages() && !HoldsPaints(); }

    Goods Holds;
    std::string_view ID;
    std::string_view LabelKey; ///< Empty for a category without a label.
    int MarkedLabel;           ///< Counted from 0; it may lie beyond the labels.
    Previewed Preview = Previewed::Nothing;
};

/// In the order of `Goods`.
inline constexpr std::array<ShopCategory, 8> ShopCategories{{
    {Goods::Bundles, "bundles", "menu_shop_bundles", 0},
    {Goods::Packages, "packages", "menu_shop_packages", 1},
    {Goods::Cars, "cars", "menu_shop_cars", 2, Previewed::Car},
    {Goods::Paints, "paints", "", 3, Previewed::Car},
    {Goods::PaintPackages, "paint_packages", "menu_shop_carskinpackages", 3},
    {Goods::Characters, "characters", "menu_shop_characters", 4, Previewed::Character},
    {Goods::Skins, "skins", "", 5, Previewed::Character},
    {Goods::SkinPackages, "skin_packages", "", 6},
}};

/// Null for an id that is no category's.
inline const ShopCategory* FindShopCategory(std::string_view id) {
    const auto found = std::ranges::find(ShopCategories, id, &ShopCategory::ID);
    return found == ShopCategories.end() ? nullptr : &*found;
}

} // namespace Korvane
