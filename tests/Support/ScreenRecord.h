#pragma once

#include "Runtime/Layout/PlacedItem.h"
#include "Support/TestGame.h"

#include <initializer_list>

namespace Korvane::Testing {

/// Every item that a player can see, one a line, in drawing order: its name, its text or picture, where it stands,
/// its size, its colour with alpha.
std::string DescribeScreen(const Runtime::DrawList& items);

/// What a game shows at chosen moments, counted in physics ticks of 1/60 s from when the record begins.
class ScreenRecord {
public:
    ScreenRecord(TestGame& game, std::string_view heading);

    /// Lets frames pass up to each tick, which must not lie behind the present one, and notes the screen there.
    void At(std::initializer_list<int> ticks);
    /// Carries out script commands and begins a new count of ticks, under its own heading.
    void Then(std::string_view commands, std::string_view heading);

    const std::string& GetText() const { return Text; }

private:
    int GetTick() const;

    TestGame& Game;
    double Start;
    std::string Text;
};

} // namespace Korvane::Testing
