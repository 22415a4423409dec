/*
 * Holds CountDashes to a table of SVG shapes, each with the number of dash patterns that fit round
 * its outline, or nothing where the shape is to be refused.
 */
#include "Desktop/Paint/SvgDashes.h"

#include <gtest/gtest.h>

#include <numbers>

namespace Korvane::Desktop {
namespace {

TEST(SvgDashes, OnlyTheDashesOfAModestCircleOrEllipseAreCounted) {
    constexpr double Pi = std::numbers::pi;
    // The outline is taken as 2 pi times the larger radius, here 20 pi, and divided by the length
    // of the pattern. An odd list is doubled first, as SVG does: "1, 2 1" adds up to 4 and so
    // repeats every 8. The rows without a count have a stroke wider than the smaller radius, a
    // width that is missing or also set by the style, a length with a unit, a negative dash or
    // another element.
    const std::pair<std::string_view, std::optional<double>> shapes[] = {
        {R"(<circle r="10" stroke-width="2" stroke-dasharray="1 3"/>)", 20 * Pi / 4},
        {R"(<circle r="10" stroke-width="2" stroke-dasharray="1, 2 1"/>)", 20 * Pi / 8},
        {R"(<ellipse rx="10" ry="5" stroke-width="5" stroke-dasharray="2"/>)", 20 * Pi / 4},
        {R"(<ellipse ry="10" stroke-width="2" stroke-dasharray="2"/>)", 20 * Pi / 4},
        {R"(<circle r="10" stroke-width="2" stroke-dasharray="0 0"/>)", 0},
        {R"(<circle r="10" stroke-width="11" stroke-dasharray="1"/>)", std::nullopt},
        {R"(<ellipse rx="10" ry="5" stroke-width="6" stroke-dasharray="1"/>)", std::nullopt},
        {R"(<circle r="10" stroke-dasharray="1"/>)", std::nullopt},
        {R"(<circle r="10" stroke-width="2" style="Stroke-Width:99" stroke-dasharray="1"/>)", std::nullopt},
        {R"(<circle r="10%" stroke-width="2" stroke-dasharray="1"/>)", std::nullopt},
        {R"(<ellipse rx="10" ry="1em" stroke-width="0" stroke-dasharray="1"/>)", std::nullopt},
        {R"(<circle r="10" stroke-width="2" stroke-dasharray="1em"/>)", std::nullopt},
        {R"(<circle r="10" stroke-width="2" stroke-dasharray="1 -1"/>)", std::nullopt},
        {R"(<path d="M0 0H10" stroke-width="1" stroke-dasharray="1"/>)", std::nullopt},
    };
    for (const auto& [shape, dashes] : shapes) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(std::string(shape).c_str()));
        const auto counted = CountDashes(document.document_element());
        // Stops the test on a mismatch, since an empty optional must not be dereferenced below.
        ASSERT_EQ(counted.has_value(), dashes.has_value()) << shape;
        if (counted) {
            EXPECT_NEAR(*counted, *dashes, 1e-9) << shape;
        }
    }
}

} // namespace
} // namespace Korvane::Desktop
