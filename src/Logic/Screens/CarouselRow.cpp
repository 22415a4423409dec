/*
 * Makes one list entry drive a carousel through two arrow items of the layout. Keys and pointer
 * releases both end in `Step`, which makes the arrow jump and then runs its action.
 */
#include "Logic/Screens/CarouselRow.h"

#include "Logic/Menu/Looks.h"

namespace Korvane {
namespace {

constexpr Color StrongGlow{0.45f, 0, 0, 0.75f};
constexpr Color FaintGlow{0.45f, 0, 0, 0.1f};
constexpr float JumpWidth = 15;

} // namespace

CarouselRow::CarouselRow(SelectionList& list, std::string_view templateFile, CarouselArrow left, CarouselArrow right)
    : FakeButton(list, templateFile), LeftArrow(std::move(left)), RightArrow(std::move(right)) {
    MenuScreen& screen = List.Menu;
    screen.OnPointerRelease(screen.Child(LeftArrow.Button), [this] { Left(); });
    screen.OnPointerRelease(screen.Child(RightArrow.Button), [this] { Right(); });
}

void CarouselRow::Activate() {
    for (const std::string_view name : {LeftArrow.Highlight, RightArrow.Highlight}) {
        const ItemRef highlight = List.Menu.Child(name);
        // Starts at the faint glow and heads for the strong one in an endless sine, so the opacity
        // swings between 0.1 and 0.75.
        highlight->SetColorData(FaintGlow, {.Speed = 1, .Kind = Interpolation::FullSine, .Loop = true});
        highlight->SetColor(StrongGlow);
    }
}

void CarouselRow::Deactivate() {
    // Set at once, so that the looping pulse does not go on after the selection has moved.
    for (const std::string_view name : {LeftArrow.Highlight, RightArrow.Highlight})
        List.Menu.Child(name)->SetColorImmediate(Colors::Invisibleblack);
}

bool CarouselRow::Step(const CarouselArrow& arrow, int direction) {
    const float side = direction < 0 ? Anchor::Left : Anchor::Right;
    const Point corner{side, Anchor::Bottom};
    const Point edge{side, Anchor::Center};
    const ItemRef button = List.Menu.Child(arrow.Button);
    // The first call places the arrow without any motion, and the second lets it glide back. For
    // the left arrow, `direction` is -1, so it starts at -15 and returns to 0.
    button->SetPosData({direction * JumpWidth, 0, corner, edge});
    button->SetPosData({0, 0, corner, edge}, {4, Interpolation::Linear});
    arrow.Step();
    return true;
}

} // namespace Korvane
