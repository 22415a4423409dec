/*
 * Names the layout files of the menu's entries, each as a pair for normal and small screens. An
 * entry given one file uses it for both, and AtAnySize makes such a pair from any template by
 * keeping only Normal. The views point at string literals, so copies of the constants stay valid
 * for the whole program.
 */
#pragma once

#include <string_view>

namespace Korvane {

/// The layout file of an entry, and the one that small screens take instead.
struct EntryTemplate {
    std::string_view Normal;
    // Defaults to the member above, which is set first; the order of the two matters.
    std::string_view Small = Normal;

    /// For an entry that looks the same on every screen.
    constexpr EntryTemplate AtAnySize() const { return {Normal}; }
};

namespace Templates {
// The _Big layout is the one for small screens. Button.AtAnySize() drops it and gives
// MenuButton.qvMenu for both.
inline constexpr EntryTemplate Button{"Elements\\MenuButton.qvMenu", "Elements\\MenuButton_Big.qvMenu"};
inline constexpr EntryTemplate Back{"Elements\\MenuButtonBack.qvMenu", "Elements\\MenuButtonBack_Big.qvMenu"};
inline constexpr EntryTemplate Proceed{"Elements\\MenuButtonProceed.qvMenu", "Elements\\MenuButtonProceed_Big.qvMenu"};
inline constexpr EntryTemplate Middle{"Elements\\MenuButtonMiddle.qvMenu"};
inline constexpr EntryTemplate PlainButton{"Elements\\MenuButton_NoImage.qvMenu"};
inline constexpr EntryTemplate Tier{"Elements\\MenuButtonTournament.qvMenu",
                                    "Elements\\MenuButtonTournament_Big.qvMenu"};
inline constexpr EntryTemplate FakeButton{"Elements\\MenuButtonFake.qvMenu"};
inline constexpr EntryTemplate Blob{"Elements\\MenuBlob.qvMenu"};
inline constexpr EntryTemplate AudioSwitch{"Elements\\AudioSwitch.qvMenu"};
inline constexpr EntryTemplate Slider{"Elements\\MenuSlider.qvMenu", "Elements\\MenuSlider_Big.qvMenu"};
inline constexpr EntryTemplate StatBar{"Elements\\MenuSliderCar.qvMenu"};
inline constexpr EntryTemplate OptionSlider{"Elements\\MenuSliderRace.qvMenu"};
inline constexpr EntryTemplate Switch{"Elements\\MenuSwitch.qvMenu"};
inline constexpr EntryTemplate SliderBlock{"Elements\\SliderBlock.qvmenu"};
inline constexpr EntryTemplate CarTile{"Elements\\MenuCar.qvMenu"};
inline constexpr EntryTemplate RaceTile{"Elements\\MenuRace.qvMenu"};
inline constexpr EntryTemplate ResultRow{"Elements\\ResultPlayer.qvMenu"};
inline constexpr EntryTemplate StandingsRow{"Elements\\TournamentPoint.qvMenu"};
} // namespace Templates

} // namespace Korvane
