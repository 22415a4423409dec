/*
 * Registers the extra screens and owns the shop and video state, which therefore outlives each
 * visit to those screens.
 */
#include "Logic/Extras/ExtraScreens.h"

#include "Logic/Extras/ExtraScreenClasses.h"
#include "Logic/Extras/Options/VideoOptions.h"
#include "Logic/Extras/Shop/Shop.h"

namespace Korvane {

ExtraScreens::ExtraScreens(ScreenContext& context)
    : Shop(std::make_unique<ShopState>(context.Engine)), Video(std::make_unique<VideoRows>()) {
    context.AddClasses(Screens::Extra);
    context.AddClass(Screens::Shop, [&](auto) { return std::make_shared<Korvane::Shop>(context, *Shop); });
    context.AddClass(Screens::VideoOptions, [&](auto) { return std::make_shared<VideoOptions>(context, *Video); });

    Core& engine = context.Engine;
    // Running either component resets the kept state; opening a screen does not.
    engine.Components.Define("Menu/Screens/Shop", [this] { Shop->Reset(); });
    engine.Components.Define("Menu/Screens/VideoOptions", [&] { Video->Reset(engine.Host.Video); });
}

// Defined here because the unique_ptr members need the complete state types to delete them.
ExtraScreens::~ExtraScreens() = default;

} // namespace Korvane
