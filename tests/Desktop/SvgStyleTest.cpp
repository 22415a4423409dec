/*
 * Checks which declarations WithoutProperties leaves in a style attribute when it is to drop two
 * named properties.
 */
#include "Desktop/Paint/SvgStyle.h"

#include <gtest/gtest.h>

namespace Korvane::Desktop {
namespace {

TEST(SvgStyle, LosesTheDeclarationsOfThePropertiesOrAllWhenItHidesThem) {
    constexpr std::array<std::string_view, 2> Properties{"filter", "stroke-dasharray"};
    // Nothing is kept where a comment or a backslash escape occurs, since an escape can disguise a
    // property's name; stroke-dashoffset stays, as a name must match whole.
    const std::pair<std::string_view, std::optional<std::string_view>> styles[] = {
        {"fill:red;filter:blur(9)", "fill:red;"},
        {" STROKE-DASHARRAY : 1 ; ;stroke:blue;", "stroke:blue;"},
        {"stroke-dashoffset:3", "stroke-dashoffset:3;"},
        {"fill:red/**/;filter:blur(9)", std::nullopt},
        {"fil\\74er:blur(9)", std::nullopt},
    };
    for (const auto& [style, kept] : styles)
        EXPECT_EQ(WithoutProperties(style, Properties), kept) << style;
}

} // namespace
} // namespace Korvane::Desktop
