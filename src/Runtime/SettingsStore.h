#pragma once

#include "Host/SettingsService.h"
#include "Runtime/Files/NativeFileSystem.h"
#include "Runtime/NamedTexts.h"

namespace Korvane::Runtime {

class SettingsStore final : public SettingsService {
public:
    SettingsStore(NativeFileSystem& saves, ConsoleService& console) : Saves(saves), Console(console) {}

    /// For a settings file. A real "Config.cfg" holds some hundreds of settings in 13 kB, and so many short ones as
    /// fit are read well within a second. The game never writes a larger one, so a larger one is damaged.
    static constexpr std::size_t LargestFile = std::size_t{1} << 20;

    using SettingsService::Var;
    void Var(std::string_view name, std::string_view value) override;
    std::string GetVar(std::string_view name) const override;
    void ConfigLoad(std::string_view fileName) override;
    bool ConfigSave() override;

    const NamedTexts& GetAll() const { return Values; }

private:
    NativeFileSystem& Saves;
    ConsoleService& Console;
    NamedTexts Values;
};

} // namespace Korvane::Runtime
