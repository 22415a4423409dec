#pragma once

#include "Logic/Menu/Elements/FakeButton.h"

namespace Korvane {

/// One of the two arrows beside a carousel, by the names of its items in the screen's layout.
struct CarouselArrow {
    std::string_view Button;
    std::string_view Highlight;
    Action Step;
};

/// Stands for a carousel in a screen's list. Its arrows pulse while it is selected, and jump at every step, whether
/// that comes by key or by pointer.
class CarouselRow final : public MenuElements::FakeButton {
public:
    CarouselRow(SelectionList& list, std::string_view templateFile, CarouselArrow left, CarouselArrow right);

    void Activate() override;
    void Deactivate() override;
    bool Left() override { return Step(LeftArrow, -1); }
    bool Right() override { return Step(RightArrow, 1); }

private:
    bool Step(const CarouselArrow& arrow, int direction);

    const CarouselArrow LeftArrow;
    const CarouselArrow RightArrow;
};

} // namespace Korvane
