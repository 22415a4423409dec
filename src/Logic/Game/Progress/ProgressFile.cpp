/*
 * Saves and loads the progress file and decides what becomes of one that cannot be used. When no
 * file can be opened, the data stays as it is; a damaged or oversized one is renamed out of the
 * way, and an unreadable one stays in place. Two flags carry the outcome of the load to later
 * saves: one makes a save try the rename again before it writes, the other silences its error
 * message.
 */
#include "Logic/Game/Progress/ProgressFile.h"

#include "Logic/Game/Progress/ProgressPieces.h"

namespace Korvane {
namespace {

constexpr const char* DamagedFileName = "Progress.DAT.damaged";

} // namespace

void ProgressFile::Write() {
    Data.Engine.Print("^3writing");
    // A file that could not be read is kept from every save, as the player was told once at the start.
    if (!TryToWrite() && !UnreadableFileKept)
        Data.Engine.Print("^1Could not save " + std::string(ProgressFileName));
}

bool ProgressFile::TryToWrite() {
    FileService& files = Data.Engine.Host.Files;
    // If the file has gone in the meantime, there is nothing to rename and the save goes ahead.
    if (DamagedFileInTheWay && files.Exists(ProgressFileName) && !SetAside())
        return false;
    DamagedFileInTheWay = false;

    const auto file = files.CreateFile(ProgressFileName, FileMode::Write);
    if (!file)
        return false;
    WriteProgress(*file, Data);
    // The save counts as done only if closing the file succeeds too.
    return file->Close();
}

void ProgressFile::Read() {
    Data.Engine.Print("reading");
    try {
        const auto file = Data.Engine.Host.Files.CreateFile(ProgressFileName, FileMode::Read);
        if (file)
            ReadFrom(*file);
    } catch (const OversizedFile& fault) {
        KeepDamaged("cannot be read (" + std::string(fault.what()) + ")");
    } catch (const UnreadableFile& fault) {
        // It may well be good, so it stays where it is and the file service saves nothing over it.
        UnreadableFileKept = true;
        Data.Engine.Host.Console.Warn(std::string(ProgressFileName) + " cannot be read (" + fault.what() +
                                      ") and is left as it is, so the progress of this run will not be kept");
    } catch (const DamagedProgress& damage) {
        KeepDamaged("is damaged (" + std::string(damage.what()) + ")");
    }
}

void ProgressFile::ReadFrom(File& file) {
    ProgressReader reader(file);
    ReadProgress(reader, Data);
    file.Close();
    reader.Apply();
    // Comes after the changes, because the file's own flags may have closed vehicles and riders
    // again.
    Data.MakeEverythingAvailable();
}

void ProgressFile::KeepDamaged(const std::string& fault) {
    const auto keptAs = SetAside();
    DamagedFileInTheWay = !keptAs;
    Data.Engine.Print("^1" + std::string(ProgressFileName) + ' ' + fault + " and " +
                      (keptAs ? "has been kept as " + *keptAs : "could not be set aside"));
}

std::optional<std::string> ProgressFile::SetAside() {
    FileService& files = Data.Engine.Host.Files;
    std::string name = DamagedFileName;
    // Takes the first free name, so that earlier damaged files are kept: Progress.DAT.damaged,
    // then Progress.DAT.damaged2, then Progress.DAT.damaged3 and so on.
    for (int number = 2; files.Exists(name); ++number)
        name = DamagedFileName + std::to_string(number);
    return files.Rename(ProgressFileName, name) ? std::optional(name) : std::nullopt;
}

} // namespace Korvane
