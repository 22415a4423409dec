#pragma once

#include "Host/ConsoleService.h"
#include "Runtime/Files/NativeFileSystem.h"
#include "Runtime/RichTextLog.h"

#include <deque>
#include <functional>
#include <optional>

namespace Korvane::Runtime {

class ConsoleLog final : public ConsoleService {
public:
    using Reader = std::function<void(std::string_view line)>;

    /// A verbose console also writes to standard error.
    ConsoleLog(const NativeFileSystem& saves, bool verbose) : Saves(saves), Verbose(verbose) {}

    void Print(std::string_view text) override;
    void MessageBox(std::string_view text, std::string_view caption) override;
    void StackTrace() override;
    void TXTConsole(std::string_view fileName) override;
    void RTFConsole(std::string_view fileName) override;
    void ExecuteCommand(std::string_view line) override { Commands.emplace_back(line); }

    /// Also writes it to standard error, once.
    void Warn(std::string_view text) override;
    /// The reader gets every later line, with its colour prefixes.
    void AddReader(Reader reader) { Readers.push_back(std::move(reader)); }
    /// The oldest command that has been entered and not yet taken.
    std::optional<std::string> TakeCommand();

private:
    const NativeFileSystem& Saves;
    bool Verbose;
    std::ofstream TextLog;
    std::optional<RichTextLog> ColorLog;
    std::vector<Reader> Readers;
    std::deque<std::string> Commands;
};

} // namespace Korvane::Runtime
