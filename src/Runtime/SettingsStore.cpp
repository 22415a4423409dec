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
    if (const auto contents = Saves.Read(fileName))
        ReadNamedTexts(*contents, fileName, Values, Console);
}

bool SettingsStore::ConfigSave() {
    const bool saved = Saves.Write(ConfigFileName, WriteNamedTexts(Values));
    if (!saved)
        Console.Print("^3Could not save " + std::string(ConfigFileName));
    return saved;
}

} // namespace Korvane::Runtime
