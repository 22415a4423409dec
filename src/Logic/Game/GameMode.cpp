/*
 * Runs one mode on top of its chapters, which do the searching and summing for their own races. A
 * finish goes through `Win`, which judges it by the race's rule, updates the standing, runs the
 * unlock step and saves. A chapter with at least one race must be added before that, because `Win`
 * follows both active pointers.
 */
#include "Logic/Game/GameMode.h"

#include "Logic/Engine/Core.h"
#include "Logic/Utils/Lists.h"

namespace Korvane {

GameMode::GameMode(GameContext& context, std::string_view name) : Name(name), Context(context) {
    Reset();
}

void GameMode::Reset() {
    // Assigning a fresh base part resets the fields of that part alone. Members such as
    // `Configuration`, `RaceUnlockText` and `Won` keep their values.
    static_cast<ModeOptions&>(*this) = {};
    static_cast<ModeClasses&>(*this) = {};
    Title = Context.Engine.Translate("menu_gametype_title_" + Name);
    Description = Context.Engine.Translate("menu_gametype_description_" + Name);
    LoadingText = Context.Engine.Translate("LoadingTips" + Name);
    PlayCount = 0;
    for (Chapter& chapter : Chapters) {
        for (Mission& race : chapter.Races)
            race.Reset();
    }
}

Chapter& GameMode::AddChapter(std::string_view name) {
    OrigCarClasses = CarClasses;
    Chapter& chapter = Chapters.emplace_back(Context, name);
    if (!ActiveChapter)
        ActiveChapter = &chapter;
    return chapter;
}

Chapter* GameMode::GetChapter(int index) {
    return HasIndex(Chapters, index) ? &Chapters[index] : nullptr;
}

Chapter* GameMode::FindChapter(std::string_view name) {
    const auto found = std::ranges::find(Chapters, name, &Chapter::Name);
    return found == Chapters.end() ? GetChapter(0) : &*found;
}

bool GameMode::Win(int place, double score, bool testOnly) {
    Mission& race = GetActiveRace();
    const bool won = race.Won(place, score);
    if (!testOnly) {
        Context.Engine.Print(won ? "IncreaseWin" : "IncreaseLose");
        ++(won ? race.WinCount : race.LoseCount);
    }
    // The standing starts at `NoPlace`, 99, so a first finish at place 4 is stored. A later 2
    // replaces it, and a 6 does not.
    race.HighestPos = std::min(race.HighestPos, place);
    race.HighestScore = std::max(race.HighestScore, score);
    if (!won) {
        if (race.Lose)
            race.Lose();
        return false;
    }

    if (!Context.Engine.Demo)
        race.Unlock();
    // This relies on the count raised above, so the win that completes the last open chapter is
    // noticed at once. A first win with `testOnly` is not counted and does not complete anything.
    if (std::ranges::all_of(Chapters, &Chapter::Won))
        Won();
    // Saving comes last so that the file includes what the win has opened. A loss has returned
    // earlier and is not saved here.
    Context.WriteGameSettings();
    return true;
}

void GameMode::UnlockRace(std::string_view name) {
    for (Chapter& chapter : Chapters) {
        // The search ends at the first chapter that has the name. A race of the same name in a
        // later chapter stays as it is.
        if (chapter.UnlockRace(name))
            return;
    }
    Context.Engine.Print(Name + ": trying to unlock non-existing race " + std::string(name));
}

void GameMode::MakeRacesAvailable() {
    for (Chapter& chapter : Chapters) {
        for (Mission& race : chapter.Races)
            race.Available = true;
    }
}

int GameMode::GetWinCount() const {
    return SumOf(Chapters, &Chapter::GetWinCount);
}

int GameMode::GetLoseCount() const {
    return SumOf(Chapters, &Chapter::GetLoseCount);
}

int GameMode::GetUniqueWinCount() const {
    return SumOf(Chapters, &Chapter::GetUniqueWinCount);
}

std::string_view GameMode::GetLapCount() const {
    return Configuration ? Configuration->LapCount.GetOption(ActiveLapCount) : std::string_view();
}

void GameMode::LoadTextures() {
    Image = Context.Engine.Host.Video.Texture("Gametype_" + Name + ".QVT");
    for (Chapter& chapter : Chapters)
        chapter.LoadTextures();
}

void GameMode::UnloadTextures() {
    Image = nullptr;
    for (Chapter& chapter : Chapters)
        chapter.UnloadTextures();
}

void GameMode::PrintCarClasses() const {
    for (const CarClass* carClass : CarClasses)
        Context.Engine.Print(carClass->Name);
}

void GameMode::PrintCars() const {
    for (const CarClass* carClass : CarClasses) {
        for (const Car* car : carClass->Cars)
            Context.Engine.Print(carClass->Name + ": " + car->Name);
    }
}

} // namespace Korvane
