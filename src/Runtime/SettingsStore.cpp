#include "Runtime/SettingsStore.h"

namespace Korvane::Runtime {

void SettingsStore::Var(std::string_view name, std::string_view value) {
    Values[std::string(name)] = value;
}

std::string SettingsStore::GetVar(std::string_view name) const {
    const auto setting = Values.find(name);
    return setting == Values.end() ? "" : setting->second;
}

void SettingsStore::ConfigLoad(std::string_view fileName) {
    try {
        if (const auto contents = Saves.ReadSaved(fileName))
            ReadNamedTexts(*contents, fileName, Values, Console);
    } catch (const UnreadableFile& fault) {
        // The save folder writes nothing over it, in case it can be read at the next start.
        const bool isSaveFile = EqualIgnoringCase(fileName, ConfigFileName);
        Console.Print("^1" + std::string(fileName) + " cannot be read (" + fault.what() + ")" +
                      (isSaveFile ? ", so the settings will not be saved over it" : ""));
    }
}

bool SettingsStore::ConfigSave() {
    const bool saved = Saves.Write(ConfigFileName, WriteNamedTexts(Values));
    if (!saved)
        Console.Print("^3Could not save " + std::string(ConfigFileName));
    return saved;
}

} // namespace Korvane::Runtime
