#include "Support/ScreenRecord.h"
#include "Support/StoredReference.h"

#include <gtest/gtest.h>

namespace Korvane::Testing {
namespace {

/// A screen reached by script commands, and the ticks after them at which it is noted.
struct FrontEndMoments {
    std::string_view Name;
    std::string_view Commands;
    std::vector<int> Ticks;
    bool SmallScreen = false;
};

class FrontEndReference : public testing::TestWithParam<FrontEndMoments> {};

TEST_P(FrontEndReference, ShowsWhatItsReferenceHolds) {
    const FrontEndMoments& moments = GetParam();
    TestGame game({.Options = {.ScreenSize = moments.SmallScreen ? Resolutions::IPhone : Resolutions::Tegra}});
    game.Run(moments.Commands);
    ScreenRecord record(game, moments.Name);
    for (const int tick : moments.Ticks)
        record.At({tick});
    ExpectReference(moments.Name, record.GetText());
}

const FrontEndMoments FrontEnd[] = {
    {"MainMenu", "open MainMenu", {0, 10, 30, 90}},
};

INSTANTIATE_TEST_SUITE_P(Screens, FrontEndReference, testing::ValuesIn(FrontEnd),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Korvane::Testing
