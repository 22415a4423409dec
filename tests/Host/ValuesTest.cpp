/*
 * Checks the order and direction of matrix steps and how strictly numbers are parsed and printed.
 */
#include "Host/Matrix34.h"
#include "Host/Text.h"

#include <gtest/gtest.h>

#include <numbers>

namespace Korvane {
namespace {

TEST(Matrix34, TurnsCounterClockwiseAndInverts) {
    const Matrix34 matrix = MatrixIdentity.RotateLocal(VectorY, std::numbers::pi_v<float> / 2)
                                .ScaleLocal({2, 3, 4})
                                .Translate({10, 20, 30});
    // X is scaled to (2, 0, 0), turned to (0, 0, -2) and only then moved, which gives 30 - 2 = 28.
    EXPECT_LT(matrix.TransformPoint(VectorX).DistanceTo({10, 20, 28}), 1e-4);
    EXPECT_LT((matrix.Inverse() * matrix).TransformPoint({1, 2, 3}).DistanceTo({1, 2, 3}), 1e-4);
}

TEST(Text, OnlyWholeFiniteNumbersParse) {
    EXPECT_EQ(ToNumber(" -0.84 "), -0.84);
    for (const char* text : {"", "1x", "nan", "inf", "1e999", "1 2"})
        EXPECT_EQ(ToNumber(text), std::nullopt) << text;
    EXPECT_EQ(ToInteger("1.5"), std::nullopt);
    EXPECT_EQ(ToText(300000), "300000");
    // The sum is not exactly 0.3 as a double, so the text must be rounded.
    EXPECT_EQ(ToText(0.1 + 0.2), "0.3");
}

} // namespace
} // namespace Korvane
