#pragma once

#include <memory>
#include <string_view>

namespace Korvane {

class MenuScreen;
class ScreenContext;

/// What a screen cannot be built without.
enum class Needs { Nothing, GameMode, Tournament, Race };

/// A kind of screen, as a value. Classes are told apart by their addresses.
struct ScreenClass {
    std::string_view Name;     ///< Also that of its layout.
    std::string_view TitleKey; ///< Empty when it has no title.
    std::shared_ptr<MenuScreen> (*Build)(ScreenContext& context, const ScreenClass* previous) = nullptr;
    Needs Needed = Needs::Nothing;
};

/// The builder of a screen whose constructor takes the context and the previous class.
template <class Screen>
std::shared_ptr<MenuScreen> Build(ScreenContext& context, const ScreenClass* previous) {
    return std::make_shared<Screen>(context, previous);
}

} // namespace Korvane
