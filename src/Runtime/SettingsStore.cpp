#include "Runtime/SettingsStore.h"

#include "Host/DamagedFiles.h"

namespace Korvane::Runtime {

void SettingsStore::Var(std::string_view name, std::string_view value) {
    Values[std::string(name)] = value;
}

std::string SettingsStore::GetVar(std::string_view name) const {
    const auto setting = Values.find(name);
    return setting == Values.end() ? "" : setting->second;
}

void SettingsStore::ConfigLoad(std::string_view fileName) {
    const bool isSaveFile = EqualIgnoringCase(fileName, ConfigFileName);
    const auto report = [&](const UnreadableFile& fault, const std::string& outcome) {
        Console.Print("^1" + std::string(fileName) + " cannot be read (" + fault.what() + ")" + outcome);
    };
    try {
        if (const auto contents = Saves.ReadSaved(fileName, LargestFile))
            ReadNamedTexts(*contents, fileName, Values, Console);
    } catch (const OversizedFile& fault) {
        if (!isSaveFile)
            return report(fault, "");
        const auto keptAs = SetAsideDamaged(Saves, fileName);
        report(fault, keptAs ? " and has been kept as " + *keptAs : ", so the settings will not be saved over it");
    } catch (const UnreadableFile& fault) {
        // The save folder writes nothing over it, in case it can be read at the next start.
        report(fault, isSaveFile ? ", so the settings will not be saved over it" : "");
    }
}

bool SettingsStore::ConfigSave() {
    const std::string contents = WriteNamedTexts(Values);
    // Never a file that the next start would refuse: the one there, which was read, stays.
    const bool fits = contents.size() <= LargestFile;
    const bool saved = fits && Saves.Write(ConfigFileName, contents);
    if (!saved)
        Console.Print(
            "^3Could not save " + std::string(ConfigFileName) +
            (fits ? "" : " (its settings would take more than " + std::to_string(LargestFile >> 20) + " MB)"));
    return saved;
}

} // namespace Korvane::Runtime
