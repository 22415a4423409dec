/*
 * Writes and reads the tournament's block: its race, tier, number of races, best places and
 * riders. A missing race count or place is stored as 0, and whether a tournament is running
 * follows from the race count alone. The reader fills a state of its own, checks the fields
 * against each other on the way and stages the result as a whole, so a fault at the last rider
 * leaves the present state as it was.
 */
#include "Logic/Game/Progress/ProgressPieces.h"
#include "Logic/Utils/Lists.h"

namespace Korvane {
namespace {

constexpr int RiderCount = CareerAICount + 1;
// The ceiling for a rider's points: the first score, taken in as many races as the last entry of
// the race counts gives.
constexpr int MaxPoints = CareerScores.front() * CareerRaceCounts.back();

std::optional<int> NoneIfZero(int value) {
    return value == 0 ? std::nullopt : std::optional(value);
}

void WriteRider(File& file, const CareerPlayer& rider) {
    file.WriteString(rider.Name);
    file.WriteString(rider.Car);
    file.WriteInt(rider.Skin);
    file.WriteString(rider.Character);
    file.WriteInt(rider.CharacterSkin);
    file.WriteInt(rider.Points);
    file.WriteBoolean(rider.Human);
    file.WriteInt(rider.ID);
    file.WriteInt(static_cast<int>(rider.Difficulty));
}

CareerPlayer ReadRider(ProgressReader& file, Catalogue& catalogue) {
    CareerPlayer rider;
    rider.Name = file.ReadString();
    rider.Car = file.ReadString();
    file.Require(catalogue.FindCar(rider.Car), "vehicle");
    // ReadCount includes its limit, so OpponentCarSkin itself is a valid vehicle skin, while
    // ReadIndex stops the rider's skin one below CharacterSkinCount.
    rider.Skin = file.ReadCount("skin", OpponentCarSkin);
    rider.Character = file.ReadString();
    file.Require(std::ranges::count(catalogue.Characters, rider.Character, &Character::Name) > 0, "rider");
    rider.CharacterSkin = file.ReadIndex("skin", CharacterSkinCount);
    rider.Points = file.ReadCount("points", MaxPoints);
    rider.Human = file.ReadBoolean();
    rider.ID = file.ReadInt("rider ID", 1, RiderCount);
    // The human has the highest ID. With a full field and no ID used twice, that leaves exactly
    // one human and the IDs 1 to RiderCount without a gap.
    file.Require(rider.Human == (rider.ID == RiderCount), "rider ID");
    rider.Difficulty = file.ReadInt();
    return rider;
}

/// A full field, or nobody before the first tournament.
std::vector<CareerPlayer> ReadRiders(ProgressReader& file, bool running, Catalogue& catalogue) {
    const int count = file.ReadInt();
    file.Require(count == RiderCount || (count == 0 && !running), "number of tournament riders");
    std::vector<CareerPlayer> riders;
    while (std::ssize(riders) < count) {
        riders.push_back(ReadRider(file, catalogue));
        // The new rider is already in the list, so a count of 1 means that nobody else has the ID.
        file.Require(std::ranges::count(riders, riders.back().ID, &CareerPlayer::ID) == 1, "rider ID");
    }
    return riders;
}

} // namespace

void WriteCareerRace(File& file, const CareerState& career) {
    file.WriteInt(career.CurrentCareerRace);
    file.WriteInt(career.CurrentCareerDifficulty);
    file.WriteInt(career.CurrentCareerMaxRaceCount.value_or(0));
    for (const std::optional<int>& place : career.Career_HighestPos)
        file.WriteInt(place.value_or(0));
    WriteCount(file, career.Career_Players);
    for (const CareerPlayer& rider : career.Career_Players)
        WriteRider(file, rider);
}

void ReadCareerRace(ProgressReader& file, CareerState& career, Catalogue& catalogue) {
    CareerState read;
    read.CurrentCareerRace = file.ReadCount("tournament race");
    read.CurrentCareerDifficulty =
        static_cast<CareerDifficulty>(file.ReadInt("tier", CAREERDIFFICULTY_ROOKIE, CAREERDIFFICULTY_LEGEND));
    const std::optional<int> raceCount = read.CurrentCareerMaxRaceCount = NoneIfZero(file.ReadInt());
    const bool running = raceCount.has_value();
    file.Require(!running || TableContains(CareerRaceCounts, *raceCount), "number of tournament races");
    file.Require(read.CurrentCareerRace <= raceCount.value_or(CareerRaceCounts.back()), "tournament race");
    for (std::optional<int>& place : read.Career_HighestPos)
        place = NoneIfZero(file.ReadIndex("best place", RiderCount));
    read.Career_Players = ReadRiders(file, running, catalogue);
    file.Stage(career, std::move(read));

    // A tournament that is resumed goes straight to its overview, without a visit to the garage.
    file.Stage([&catalogue, running] {
        // Tested when the changes are made. The selected vehicle was staged earlier and is in
        // place by then, so this fills the gap only if the file named none.
        if (running && !catalogue.SelectedCar)
            catalogue.SelectedCar = catalogue.KorvaneCar.GetCar(0);
    });
}

} // namespace Korvane
