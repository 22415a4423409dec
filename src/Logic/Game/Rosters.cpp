/*
 * Keeps the computer riders and draws the opponents of a race from them. The component "AIPlayers"
 * builds one profile for each car definition, split into a motorbike and a quad roster. FillAIPool
 * turns a roster into race entries, and DrawOpponents takes entries from such pools at random.
 * Drawing and searching need filled rosters, so the component has to run first.
 */
#include "Logic/Game/Rosters.h"

#include "Logic/Engine/Core.h"
#include "Logic/Game/GameMode.h"

#include <algorithm>

namespace Korvane {
namespace {

constexpr double OpponentSkill = 0.9;

} // namespace

Rosters::Rosters(Core& engine, Catalogue& catalogue) : Names(engine.Random), Engine(engine), Garage(catalogue) {
    Engine.Components.Define("Names", [this] { Names.Reset(); });
    Engine.Components.Define("AIPlayers", [this] { ResetRosters(); });
}

void Rosters::ResetRosters() {
    BikeAIPlayers.clear();
    QuadAIPlayers.clear();
    // The definitions list the motorbikes first, so the index alone picks the roster. It also
    // picks the character, so there must be at least as many characters as definitions.
    for (int index = 0; index < std::ssize(CarDefinitions); ++index) {
        std::vector<AIPlayer>& roster = index < MotorbikeCount ? BikeAIPlayers : QuadAIPlayers;
        AIPlayer& profile = roster.emplace_back(Names.GetRandomName(false), *Garage.Characters[index]);
        profile.CharacterSkin = Engine.Random.Between(0, CharacterSkinCount - 1);
        profile.SetSkill(OpponentSkill);
        profile.AddCar(Garage.KorvaneCar, Garage.FindCar(CarDefinitions[index].Name), OpponentCarSkin);
    }
}

std::vector<OpponentEntry> Rosters::FillAIPool(const GameMode& mode, std::span<const AIPlayer> roster) {
    if (mode.TracesAIPool)
        Engine.Host.Console.StackTrace();
    std::vector<OpponentEntry> pool;
    for (const AIPlayer& profile : roster) {
        // A profile without a vehicle would make value() throw. ResetRosters gives each profile
        // one.
        const CarChoice choice = profile.GetCar(Garage.CarClasses, Engine.Random).value();
        pool.push_back({.Name = Engine.Translate(profile.Name),
                        .Character = profile.Character->Name,
                        .CharacterSkin = profile.CharacterSkin,
                        .Car = choice.Car->Name,
                        .Skin = choice.Skin,
                        .Difficulty = profile.Skill,
                        .ID = static_cast<int>(pool.size()) + 1});
    }
    return pool;
}

std::vector<OpponentEntry> Rosters::DrawOpponents(const GameMode& mode, int count, int quadCount) {
    std::vector<OpponentEntry> bikes = FillAIPool(mode, BikeAIPlayers);
    std::vector<OpponentEntry> quads = FillAIPool(mode, QuadAIPlayers);
    std::vector<OpponentEntry> opponents;
    for (int slot = 1; slot <= count; ++slot) {
        // With 7 opponents and 2 quads, slots 6 and 7 are above 7 - 2 = 5 and take the quads.
        const bool quad = slot > count - quadCount;
        std::vector<OpponentEntry>& pool = quad ? quads : bikes;
        // The pool is a reference, so this refills the list itself, and from here on profiles can
        // repeat.
        if (pool.empty())
            pool = FillAIPool(mode, quad ? QuadAIPlayers : BikeAIPlayers);
        opponents.push_back(Engine.Random.Take(pool));
        opponents.back().ID = slot;
    }
    return opponents;
}

const AIPlayer& Rosters::FindAIPlayer(std::string_view name) const {
    for (const auto* roster : {&BikeAIPlayers, &QuadAIPlayers}) {
        const auto found = std::ranges::find(*roster, name, &AIPlayer::Name);
        if (found != roster->end())
            return *found;
    }
    // The fallback needs at least one motorbike profile, as front() of an empty vector is
    // undefined.
    return BikeAIPlayers.front();
}

} // namespace Korvane
