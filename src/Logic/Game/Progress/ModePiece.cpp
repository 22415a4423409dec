/*
 * Writes and reads the block of one game mode: its options, its vehicle classes with the choices
 * made in them, and the races of its chapters. Classes and vehicles are saved as positions in
 * lists, skins by vehicle name. The readers check positions against the lists as they are now, and
 * leave what depends on the file's vehicle order to the moment when the changes are made.
 */
#include "Logic/Game/Progress/ProgressPieces.h"
#include "Logic/Utils/Lists.h"

namespace Korvane {
namespace {

void WriteOptions(File& file, const GameMode& mode) {
    for (const int value :
         {mode.ActiveAICount, mode.ActiveLapCount, mode.ActiveAIDifficulty, mode.PlayCount, mode.ActivePhysicsSpeed,
          mode.ActiveBoostHealing, mode.ActiveDamageMultiplier, mode.ActiveTimeLimit})
        file.WriteInt(value);
}

void ReadOptions(ProgressReader& file, int version, GameMode& mode) {
    // Version 1 has four numbers here and version 2 has eight. In both, the first is read to keep
    // the place in the file and then dropped, so the mode keeps the opponent option it had.
    // Version 3 uses all eight.
    if (version >= ProgressVersion::OpponentCount)
        file.Stage(mode.ActiveAICount, file.ReadCount("opponent option"));
    else
        file.ReadInt();
    file.Stage(mode.ActiveLapCount, file.ReadCount("lap option"));
    file.Stage(mode.ActiveAIDifficulty, file.ReadCount("difficulty option"));
    file.Stage(mode.PlayCount, file.ReadCount("play count"));
    if (version < ProgressVersion::LobbyOptions)
        return;
    file.Stage(mode.ActivePhysicsSpeed, file.ReadIndex("speed option", mode.PhysicsSpeed.size()));
    file.Stage(mode.ActiveBoostHealing, file.ReadIndex("healing option", mode.BoostHealing.size()));
    file.Stage(mode.ActiveDamageMultiplier, file.ReadIndex("damage option", mode.DamageMultiplier.size()));
    file.Stage(mode.ActiveTimeLimit, file.ReadIndex("time limit", mode.TimeLimit.size()));
}

void WriteClasses(File& file, const ModeClasses& mode, const Catalogue& catalogue) {
    WriteCount(file, mode.CarClasses);
    // The selections run in step with the classes, so both lists must have the same length and
    // order.
    for (auto selection = mode.CarClassSelection.begin(); const CarClass* carClass : mode.CarClasses) {
        file.WriteInt(IndexInTable(catalogue.CarClasses, carClass));
        file.WriteInt(IndexInTable(carClass->Cars, selection->Car));
        WriteCount(file, selection->Skin);
        for (const auto& [vehicle, skin] : selection->Skin) {
            file.WriteString(vehicle);
            file.WriteInt(skin);
        }
        file.WriteInt(selection->Tuning);
        ++selection;
    }
    file.WriteInt(IndexInTable(mode.CarClasses, mode.SelectedClass));
}

void ReadClassSelection(ProgressReader& file, ModeClasses& mode, CarClass& carClass, Catalogue& catalogue) {
    const int car = file.ReadIndexOrNone("vehicle", carClass.Cars.size());
    std::map<std::string, int> skins;
    for (int left = file.ReadCount("number of skins", carClass.Cars.size()); left > 0; --left) {
        const std::string vehicle = file.ReadString();
        file.Require(catalogue.FindCar(vehicle), "vehicle");
        skins[vehicle] = file.ReadCount("skin");
    }
    const int tuning = file.ReadCount("tuning");
    // The position counts in the file's vehicle order, which an earlier staged change gives to the
    // class, so GetCar has to wait until then. AddCarClass comes first because back() must be the
    // selection that belongs to this class.
    file.Stage([&mode, &carClass, car, skins, tuning] {
        mode.AddCarClass(carClass);
        mode.CarClassSelection.back() = {.Car = carClass.GetCar(car), .Skin = skins, .Tuning = tuning};
    });
}

void ReadClasses(ProgressReader& file, ModeClasses& mode, Catalogue& catalogue) {
    // Staged before the additions below, which would otherwise come on top of the classes that the
    // mode already has.
    file.Stage(mode, {});
    std::vector<CarClass*> listed;
    for (int left = file.ReadCount("number of classes", catalogue.CarClasses.size()); left > 0; --left) {
        CarClass* carClass = catalogue.CarClasses[file.ReadIndex("class", catalogue.CarClasses.size())];
        file.Require(!TableContains(listed, carClass), "class");
        listed.push_back(carClass);
        ReadClassSelection(file, mode, *carClass, catalogue);
    }
    const int selected = file.ReadIndexOrNone("selected class", listed.size());
    // The position is one in the file's own class list, not in the catalogue: if the file lists
    // the catalogue's classes 2 and 0, a 1 here selects class 0.
    file.Stage(mode.SelectedClass, HasIndex(listed, selected) ? listed[selected] : nullptr);
}

void Write(File& file, const Chapter& chapter) {
    WriteCount(file, chapter.Races);
    for (const Mission& race : chapter.Races)
        Write(file, race);
}

void Read(ProgressReader& file, Chapter& chapter) {
    // A file with fewer races than the chapter is accepted, and the races after the count keep
    // their state; one with more is refused.
    const int count = file.ReadCount("number of races", chapter.Races.size());
    for (int index = 0; index < count; ++index)
        Read(file, chapter.Races[index]);
}

} // namespace

void Write(File& file, const GameMode& mode, const Catalogue& catalogue) {
    WriteOptions(file, mode);
    WriteClasses(file, mode, catalogue);
    WriteCount(file, mode.Chapters);
    for (const Chapter& chapter : mode.Chapters)
        Write(file, chapter);
}

void Read(ProgressReader& file, int version, GameMode& mode, Catalogue& catalogue) {
    ReadOptions(file, version, mode);
    ReadClasses(file, mode, catalogue);
    file.ReadInt(); // The number of chapters. Each of the mode's own has a block, whatever this says.
    for (Chapter& chapter : mode.Chapters)
        Read(file, chapter);
}

} // namespace Korvane
