/*
 * Describes the modes as constant tables and turns such a table into a working mode.
 * `ApplyDefinition` resets the mode, sets its options, adds the races if there are none yet and
 * opens the first ones. Applying a definition again therefore returns the mode to its start while
 * its races keep their addresses.
 */
#include "Logic/Game/ModeDefinitions.h"

namespace Korvane {
namespace {

// `SingleRace` is chained, so this is also the order in which its wins open the races.
constexpr std::string_view SingleRaces[] = {
    "Race1-5", "Race2-3", "Race1-4", "Race2-4", "Race1-3", "Race2-6", "Race1-2", "Race2-1",
    "Race1-1", "Race2-7", "Race1-7", "Race2-2", "Race1-8", "Race2-5", "Race1-9",
};
constexpr std::string_view AlternatingRaces[] = {
    "Race1-5", "Race2-1", "Race1-4", "Race2-2", "Race1-3", "Race2-3", "Race1-2", "Race2-4",
    "Race1-1", "Race2-5", "Race1-7", "Race2-6", "Race1-8", "Race2-7", "Race1-9",
};
constexpr std::string_view OneRace[] = {"Race"};
constexpr std::size_t OpenRaceCount = 2;

constexpr std::string_view Difficulties[] = {"Low", "Medium", "High"};
constexpr std::string_view OneLap[] = {"1"};
constexpr std::string_view KnockOutLaps[] = {"1", "2", "3", "4", "5", "6", "7", "999"};
constexpr std::string_view SingleRaceOpponents[] = {"3", "5", "7"};
constexpr std::string_view KnockOutOpponents[] = {"1", "2", "3", "4", "5", "6", "7"};
constexpr std::string_view NoOpponents[] = {"0"};
constexpr std::string_view NoOrYes[] = {"No", "Yes"};
constexpr ModeOption FallDamage{"FallDamage", NoOrYes, 1};

// Places count from 0, so 3 is the fourth.
constexpr int FourthPlace = 3;

bool FourthOrBetter(int place, double) {
    return place <= FourthPlace;
}

bool FourthOrWorse(int place, double) {
    return place >= FourthPlace;
}

void AddRaces(GameMode& mode, const ModeDefinition& definition) {
    Chapter& chapter = mode.AddChapter(RaceChapterName);
    for (const std::string_view name : definition.Races) {
        // The step goes to the race before the one being added: a win in "Race1-5" unlocks
        // "Race2-3". The last race gets no step and opens only itself. The step refers to `mode`,
        // which owns the race, and to the text behind `name`, which must live as long.
        if (definition.Chained && !chapter.Races.empty())
            chapter.Races.back().UnlockStep = [&mode, name] { mode.UnlockRace(name); };
        Mission& race = chapter.AddRace(name);
        race.Won = definition.Won;
        // Each lap count gets its own list of finish times, so the eight options of `KnockOut`
        // give eight lists. Without a configuration there are none, and `AddTrackScore` then keeps
        // nothing.
        if (definition.Configuration) {
            for (const std::string_view lapCount : definition.Configuration->LapCount.Options)
                race.TrackScores.push_back({.LapCount = std::string(lapCount)});
        }
    }
}

} // namespace

constexpr ModeDefinition ModeDefinitions::SingleRace{
    .Name = "SingleRace",
    .Races = SingleRaces,
    .Won = FourthOrBetter,
    .Chained = true,
    .Configuration = ModeConfiguration{.Difficulty = {"Difficulty", Difficulties, 1},
                                       .LapCount = {"Lapcount", OneLap, 1},
                                       .Opponents = {"Opponents", SingleRaceOpponents, 1},
                                       .FallDamage = FallDamage},
};

constexpr ModeDefinition ModeDefinitions::KnockOut{
    .Name = "KnockOut",
    .Races = AlternatingRaces,
    .Won = FourthOrBetter,
    .TracesAIPool = true,
    .Configuration = ModeConfiguration{.Difficulty = {"Difficulty", Difficulties, 0},
                                       .LapCount = {"Lapcount", KnockOutLaps, 5},
                                       .Opponents = {"Opponents", KnockOutOpponents, 5},
                                       .FallDamage = FallDamage},
};

constexpr ModeDefinition ModeDefinitions::TimeAttack{
    .Name = "TimeAttack",
    .Races = AlternatingRaces,
    .Won = FourthOrBetter,
    .Configuration = ModeConfiguration{.Difficulty = {"Difficulty", Difficulties, 1},
                                       .LapCount = {"Lapcount", OneLap, 0},
                                       .Opponents = {"Opponents", NoOpponents, 0},
                                       .FallDamage = FallDamage},
};

constexpr ModeDefinition ModeDefinitions::Test{.Name = "Test", .Races = OneRace, .Won = FourthOrWorse};
constexpr ModeDefinition ModeDefinitions::Race{.Name = "Race", .Races = OneRace, .Won = FourthOrWorse};

void ApplyDefinition(GameMode& mode, const ModeDefinition& definition, CarClass& vehicles) {
    // This must come first, since it would wipe the options and classes set below.
    mode.Reset();
    mode.RaceUnlockText = "NEW_STUNT_UNLOCKED";
    mode.TracesAIPool = definition.TracesAIPool;
    mode.Configuration = definition.Configuration;
    mode.ActivePhysicsSpeed = 0;
    // A mode with a configuration keeps only the first physics speed and gets no class here. The
    // others keep all speeds and get `vehicles`.
    if (definition.Configuration)
        mode.PhysicsSpeedValues = mode.PhysicsSpeedValues.first(1);
    else
        mode.AddCarClass(vehicles);

    // Chapters survive the reset, so adding them again would list the races twice.
    if (mode.Chapters.empty())
        AddRaces(mode, definition);
    // Positions 0 and 1 are opened and later ones closed. In `SingleRace` the win in "Race1-5"
    // thus finds "Race2-3" open already, and it takes a win there to open "Race1-4". The flag is
    // set directly, so no notice is queued.
    for (std::size_t position = 0; Mission & race : mode.Chapters.front().Races)
        race.Available = position++ < OpenRaceCount;
}

} // namespace Korvane
