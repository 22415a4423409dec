#pragma once

#include "Logic/Screens/FrameScreen.h"

namespace Korvane {

/// The end of a tournament: a helmet or a star, and how the human fared.
class TournamentCompleted final : public FrameScreen {
public:
    TournamentCompleted(ScreenContext& context, const ScreenClass* previous);

    /// The human's place in the final race, counted from 1, and the points that race brought, whatever the standings.
    void SetResultData(int playerPos, int playerPoints);

    std::optional<int> PlayerEndPos;
    std::optional<int> PlayerEndPoints;

private:
    void CreateVictoryText();
};

} // namespace Korvane
