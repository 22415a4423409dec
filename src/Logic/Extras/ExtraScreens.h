#pragma once

#include <memory>

namespace Korvane {

class ScreenContext;
struct ShopState;
struct VideoRows;

/// Lets "open" reach the screens that no menu leads to, and keeps what they need between visits. It defines the
/// components "Menu/Screens/Shop" and "Menu/Screens/VideoOptions".
class ExtraScreens {
public:
    explicit ExtraScreens(ScreenContext& context);
    ~ExtraScreens();

    const std::unique_ptr<ShopState> Shop;
    const std::unique_ptr<VideoRows> Video;
};

} // namespace Korvane
