/*
 * Sets the layout of the whole file: version, vehicle classes, riders, settings, a block for each
 * saved mode, the selections and the tournament. WriteProgress and ReadProgress go through the
 * same lists in step, and no field carries a label, so a change to one needs its counterpart in
 * the other. The vehicle order matters beyond its own block, because positions of vehicles further
 * on refer to it.
 */
#include "Logic/Game/Progress/ProgressPieces.h"

#include "Logic/Utils/Lists.h"

namespace Korvane {
namespace {

void Write(File& file, const CarClass& carClass) {
    WriteCount(file, carClass.Cars);
    for (const Car* car : carClass.Cars) {
        file.WriteString(car->Name);
        file.WriteInt(car->DriveCount);
        file.WriteBoolean(car->Available);
    }
}

void Read(ProgressReader& file, CarClass& carClass) {
    std::vector<Car*> order = carClass.Cars;
    // The file may list fewer vehicles than the class has; the others then follow after the listed
    // ones.
    const auto end = order.begin() + file.ReadCount("number of vehicles", order.size());
    for (auto place = order.begin(); place != end; ++place) {
        // Only among those not yet placed, and by swapping, so that none is listed twice or lost.
        const auto named = std::ranges::find(place, order.end(), file.ReadString(), &Car::Name);
        file.Require(named != order.end(), "vehicle");
        // With A, B, C in the class and C, A in the file, the first swap gives C, B, A and the
        // second C, A, B. A name that comes twice is not found among the rest and counts as
        // damage.
        std::iter_swap(place, named);
        Car& car = **place;
        file.Stage(car.DriveCount, file.ReadCount("drive count"));
        file.Stage(car.Available, file.ReadBoolean());
    }
    file.Stage(carClass.Cars, std::move(order));
}

void Write(File& file, std::span<Character* const> riders) {
    WriteCount(file, riders);
    for (const Character* rider : riders) {
        file.WriteInt(rider->PlayCount);
        file.WriteBoolean(rider->Available);
    }
}

void Read(ProgressReader& file, std::span<Character* const> riders) {
    // Riders are matched by position, without a name, so their order in the catalogue is part of
    // the format.
    for (Character* rider : riders.first(file.ReadCount("number of riders", riders.size()))) {
        file.Stage(rider->PlayCount, file.ReadCount("play count"));
        file.Stage(rider->Available, file.ReadBoolean());
    }
}

std::vector<GameMode*> GetSavedModes(const ModeRegistry& modes) {
    // The three playable modes come first and the two lobby copies after them, which makes five
    // mode blocks in the file.
    std::vector<GameMode*> saved(modes.GameModes.begin(), modes.GameModes.end());
    saved.insert(saved.end(), modes.MPGameModes.begin(), modes.MPGameModes.end());
    return saved;
}

SteeringControls ReadControls(ProgressReader& file) {
    const auto controls = static_cast<SteeringControls>(file.ReadInt());
    file.Require(controls == SteeringControls::Tilt || controls == SteeringControls::OnScreenButtons, "controls");
    return controls;
}

void ReadSelections(ProgressReader& file, int version, Catalogue& catalogue) {
    if (version >= ProgressVersion::SelectedRider) {
        // The menus always need a rider.
        const int rider = file.ReadIndexOrNone("selected rider", catalogue.Characters.size());
        // A -1, for none, becomes 0 and so picks the first rider.
        file.Stage(catalogue.SelectedCharacter, catalogue.Characters[std::max(rider, 0)]);
    }
    // The position is one in the file's order, which the list takes only when the changes are made.
    const int car = file.ReadIndexOrNone("selected vehicle", catalogue.KorvaneCar.Cars.size());
    file.Stage([&catalogue, car] { catalogue.SelectedCar = catalogue.KorvaneCar.GetCar(car); });
}

} // namespace

void WriteProgress(File& file, const GameData& data) {
    file.WriteInt(ProgressVersion::Current);
    for (const CarClass* carClass : data.CarClasses)
        Write(file, *carClass);
    for (std::size_t copy = 0; copy < data.Characters.size(); ++copy)
        Write(file, data.Characters);

    file.WriteInt(static_cast<int>(data.ActiveControls));
    file.WriteBoolean(true); // Reserved.
    file.WriteBoolean(data.HitTutorialDone);
    file.WriteInt(data.CurrentCareerRace);

    for (const GameMode* mode : GetSavedModes(data))
        Write(file, *mode, data);
    file.WriteInt(IndexInTable(data.Characters, data.SelectedCharacter));
    file.WriteInt(IndexInTable(data.KorvaneCar.Cars, data.SelectedCar));
    WriteCareerRace(file, data);
}

void ReadProgress(ProgressReader& file, GameData& data) {
    const int version = file.ReadInt();
    for (CarClass* carClass : data.CarClasses)
        Read(file, *carClass);
    // There are as many copies of the rider table as there are riders: three riders would give
    // three tables of three. The copy read last wins, as its changes are made last.
    for (std::size_t copy = 0; copy < data.Characters.size(); ++copy)
        Read(file, data.Characters);

    file.Stage(data.ActiveControls, ReadControls(file));
    file.ReadBoolean(); // Reserved.
    file.Stage(data.HitTutorialDone, file.ReadBoolean());
    file.ReadInt(); // The tournament's next race. The one in its own block counts.

    for (GameMode* mode : GetSavedModes(data))
        Read(file, version, *mode, data);
    ReadSelections(file, version, data);
    ReadCareerRace(file, data, data);
}

} // namespace Korvane
