/*
 * Keeps a race's standing and its sorted times, so that a record is read from one end of a list.
 * New times pass through `Named` before they are stored. Finish times are kept per lap count, and
 * those lists must have been set up beforehand, as `GetTrackScores` creates none.
 */
#include "Logic/Game/Mission.h"

#include "Logic/Engine/Core.h"
#include "Logic/Utils/Formatting.h"

#include <algorithm>

namespace Korvane {
namespace {

/// A time read back from the progress file has lost what lies below the thousandth, so an equal time is no record.
double ShownScore(const HighScore& entry) {
    return ShownTime(entry.Score);
}

} // namespace

Mission::Mission(GameContext& context, std::string_view name) : Name(name), Context(context) {
    Reset();
}

void Mission::Reset() {
    static_cast<RaceStanding&>(*this) = {};
    Title = Context.Engine.Translate(Name + "_Title");
    Description = Context.Engine.Translate(Name + "_Description");
    Welcome = Context.Engine.Translate(Name + "_Welcome");
    LapScores.clear();
    // The lists and their lap counts stay, so later finishes still find their place.
    for (TrackScore& list : TrackScores)
        list.Scores.clear();
}

void Mission::Unlock() {
    // The step runs instead of the default, so it must itself open whatever the win should open.
    if (UnlockStep)
        UnlockStep();
    else
        Available = true;
}

TrackScore* Mission::GetTrackScores(std::string_view lapCount) {
    const auto found = std::ranges::find(TrackScores, lapCount, &TrackScore::LapCount);
    if (found != TrackScores.end())
        return &*found;
    Context.Engine.Print("No Trackscore list for " + std::string(lapCount) + " in race " + Name);
    return TrackScores.empty() ? nullptr : &TrackScores.front();
}

std::optional<double> Mission::GetCurrentTrackScore(std::string_view lapCount) {
    const TrackScore* list = GetTrackScores(lapCount);
    if (!list || list->Scores.empty())
        return std::nullopt;
    return list->Scores.front().Score;
}

bool Mission::AddLapScore(HighScore lap) {
    // The order is descending, so this finds the first time that is not slower than the new one.
    // With 70, 65 and 60, a 59 lands at the end and is a record, while another 60 lands before the
    // old one and is not.
    const auto place = std::ranges::lower_bound(LapScores, ShownScore(lap), std::greater(), ShownScore);
    // Compared before the insert, which invalidates `place`.
    const bool best = place == LapScores.end();
    LapScores.insert(place, AnnounceLap(std::move(lap)));
    return best;
}

bool Mission::AddTrackScore(HighScore finish, std::string_view lapCount) {
    TrackScore* list = GetTrackScores(lapCount);
    if (!list)
        return false;
    // The order is ascending here, so an equal time goes behind the older one. In an empty list
    // the first time counts as the best.
    const auto place = std::ranges::upper_bound(list->Scores, ShownScore(finish), std::less(), ShownScore);
    const bool best = place == list->Scores.begin();
    list->Scores.insert(place, Named(std::move(finish)));
    return best;
}

void Mission::AddLapScores(std::span<const HighScore> laps) {
    for (const HighScore& lap : laps)
        LapScores.push_back(AnnounceLap(lap));
    std::ranges::stable_sort(LapScores, std::greater(), &HighScore::Score);
}

void Mission::AddTrackScores(std::span<const HighScore> finishes, std::string_view lapCount) {
    // With no finishes the lookup is skipped, so an unknown lap count is not reported either.
    TrackScore* list = finishes.empty() ? nullptr : GetTrackScores(lapCount);
    if (!list)
        return;
    for (const HighScore& finish : finishes)
        list->Scores.push_back(Named(finish));
    std::ranges::stable_sort(list->Scores, std::less(), &HighScore::Score);
}

HighScore Mission::Named(HighScore entry) const {
    // Without the platform's names the id is dropped and the entry keeps its own name. Otherwise
    // the name is looked up now and stored with the time.
    if (!Context.Steam)
        entry.ID.reset();
    entry.Name = entry.GetName(Context.Steam);
    return entry;
}

HighScore Mission::AnnounceLap(HighScore lap) const {
    Context.Engine.Print("Adding lap score " + lap.VisualScore);
    return Named(std::move(lap));
}

TextureRef Mission::LoadTexture() {
    Texture = Context.Engine.Host.Video.Texture("Menu\\Images\\Races\\" + Name + "_MenuImage.QVT");
    return Texture;
}

} // namespace Korvane
