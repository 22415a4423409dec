#pragma once

#include "Logic/Game/GameData.h"
#include "Logic/Game/Progress/ProgressReader.h"

// Each ProgressPiece is a pair: a writer, and a reader of the same fields in the same order. A reader changes nothing
// itself; it stages what it has read.

namespace Korvane {

/// The versions of the file, by what each brought.
namespace ProgressVersion {
inline constexpr int LobbyOptions = 2;
inline constexpr int SelectedRider = 2;
inline constexpr int OpponentCount = 3;
inline constexpr int Current = 3;
} // namespace ProgressVersion

/// The whole file.
void WriteProgress(File& file, const GameData& data);
void ReadProgress(ProgressReader& file, GameData& data);

void Write(File& file, const GameMode& mode, const Catalogue& catalogue);
void Read(ProgressReader& file, int version, GameMode& mode, Catalogue& catalogue);

void Write(File& file, const Mission& race);
void Read(ProgressReader& file, Mission& race);

void WriteCareerRace(File& file, const CareerState& career);
void ReadCareerRace(ProgressReader& file, CareerState& career, Catalogue& catalogue);

template <class List>
void WriteCount(File& file, const List& list) {
    file.WriteInt(static_cast<int>(list.size()));
}

} // namespace Korvane
