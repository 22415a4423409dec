/*
 * Adds up the standings of a chapter's races and finds, opens and pictures them. The totals are
 * computed from the races at each call, so they follow every counted finish without being updated.
 * `LoadTextures` stores the pictures in the races, where `GetTexture` reads them.
 */
#include "Logic/Game/Chapter.h"

#include "Logic/Engine/Core.h"
#include "Logic/Utils/Lists.h"
#include "Logic/Utils/Numbers.h"

namespace Korvane {

Chapter::Chapter(GameContext& context, std::string_view name)
    : Name(name), Title(Name + "_Chapter_Title"), Description(Name + "_Chapter_Description"), Context(context) {}

Mission& Chapter::AddRace(std::string_view name) {
    // A deque leaves its elements in place when it grows at the back, so `ActiveRace` and queued
    // notices stay valid.
    Mission& race = Races.emplace_back(Context, name);
    if (!ActiveRace)
        ActiveRace = &race;
    return race;
}

Mission* Chapter::GetRace(int index) {
    return HasIndex(Races, index) ? &Races[index] : nullptr;
}

Mission* Chapter::FindRace(std::string_view name) {
    const auto found = std::ranges::find(Races, name, &Mission::Name);
    if (found != Races.end())
        return &*found;
    Context.Engine.Print("Race '" + std::string(name) + "' not found");
    return GetRace(0);
}

bool Chapter::UnlockRace(std::string_view name) {
    bool found = false;
    for (Mission& race : Races) {
        if (race.Name != name)
            continue;
        // Tested before the flag is set, so unlocking an open race again queues no second notice.
        if (!race.Available)
            Context.UnlockPopups.push_back(&race);
        race.Available = true;
        found = true;
    }
    return found;
}

bool Chapter::Available() const {
    return std::ranges::any_of(Races, &Mission::Available);
}

int Chapter::GetWinCount() const {
    return SumOf(Races, &Mission::WinCount);
}

int Chapter::GetLoseCount() const {
    return SumOf(Races, &Mission::LoseCount);
}

int Chapter::GetUniqueWinCount() const {
    // Win counts of 3, 0 and 1 give 2 here, but 4 in `GetWinCount`.
    return SumOf(Races, [](const Mission& race) { return race.WinCount > 0 ? 1 : 0; });
}

double Chapter::GetProgress() const {
    // Without the cast, 3 races won out of 4 would give 0 instead of 0.75.
    return Races.empty() ? 0 : static_cast<double>(GetUniqueWinCount()) / Races.size();
}

void Chapter::LoadTextures() {
    for (Mission& race : Races)
        race.LoadTexture();
}

void Chapter::UnloadTextures() {
    for (Mission& race : Races)
        race.UnloadTexture();
}

TextureRef Chapter::GetTexture(int index) const {
    return Races.empty() ? nullptr : Races[Mod(index, static_cast<int>(Races.size()))].Texture;
}

} // namespace Korvane
