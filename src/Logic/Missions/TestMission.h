#pragma once

#include "Logic/Missions/BaseMission.h"

namespace Korvane {

/// The ride of the quick start: its laps are timed, and nothing ends it. It lists itself on the console.
class TestMission final : public BaseMission {
public:
    TestMission(Races& racing, const Korvane::RaceData& raceData);

    std::string_view GetClassName() const override { return "TestMission"; }

private:
    bool JudgeLap(RacePlayer& rider) override;
    Thread ListBaseClass();

    int Test3 = 3;
    int Test4 = 4;
    int Test5 = 5;
};

} // namespace Korvane
