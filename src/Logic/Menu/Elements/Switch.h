#pragma once

#include "Logic/Menu/Elements/MenuElement.h"

namespace Korvane {

enum class SteeringControls;
class GameData;

namespace MenuElements {

/// The two-position switch that chooses the steering: left is tilt, right is the on-screen buttons. It listens to
/// the horizontal keys itself, and a choice by key or drag is saved.
class Switch : public MenuElement {
public:
    struct Move {
        bool Force = false;  ///< Moves even while the switch is busy or not selected.
        bool NoFade = false; ///< The labels take their colours at once.
        bool Wait = false;   ///< Pauses before and after the labels change, and is busy meanwhile.
    };

    Switch(SelectionList& list, std::string_view templateFile, std::string_view nameKey, std::string_view option1,
           std::string_view option2);

    void Activate() override;
    void Deactivate() override;
    void Enable() override;
    void Disable() override;
    void Flash(float speed);

    // False when the move is refused.
    bool Left() override { return Left({.Wait = true}); }
    bool Right() override { return Right({}); }
    bool Left(const Move& move);
    bool Right(const Move& move);

private:
    void AddSlider();
    void SlideBlock();
    bool Choose(SteeringControls controls, const Move& move);
    Thread ColourLabels(ItemRef toWhite, ItemRef toRed, Move move);
    Thread WatchDrag(float startX);

    GameData& Data;
    const ItemRef NameItem = Child("Name");
    const ItemRef NameItemFlash = Child("Name_Flash");
    const ItemRef HoverImage = Child("HoverImage");
    const ItemRef Option1Name = Child("Option1");
    const ItemRef Option2Name = Child("Option2");
    ItemRef Slider; ///< The block.
    SchedulerThread SliderThread;
    bool Working = false;
};

} // namespace MenuElements
} // namespace Korvane
