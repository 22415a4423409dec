#include "Runtime/ConsoleLog.h"

#include "Runtime/ConsoleColors.h"

#include <execinfo.h>

#include <iostream>

namespace Korvane::Runtime {
namespace {

std::string WithoutColors(std::string_view line) {
    std::string plain;
    for (const ColoredText& piece : SplitByColor(line))
        plain += piece.Text;
    return plain;
}

} // namespace

void ConsoleLog::Print(std::string_view text) {
    const std::string plain = WithoutColors(text);
    if (Verbose)
        std::cerr << plain << '\n';
    if (TextLog.is_open())
        TextLog << plain << std::endl;
    if (ColorLog)
        ColorLog->Write(text);
    for (const Reader& reader : Readers)
        reader(text);
}

void ConsoleLog::Warn(std::string_view text) {
    if (!Verbose)
        std::cerr << "korvane: " << text << '\n';
    Print("^3" + std::string(text));
}

void ConsoleLog::MessageBox(std::string_view text, std::string_view caption) {
    Print("^5" + std::string(caption) + (text == caption ? "" : ": " + std::string(text)));
}

void ConsoleLog::StackTrace() {
    std::array<void*, 6> frames{};
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames.data(), count), std::free);
    Print("Stack trace:");
    for (int i = 0; symbols && i < count; ++i) {
        // "folder/program(+offset) [address]": only program and offset are the same from run to run.
        std::string_view frame = symbols.get()[i];
        frame = frame.substr(0, frame.rfind(" ["));
        Print("  " + std::string(frame.substr(frame.rfind('/') + 1)));
    }
}

void ConsoleLog::TXTConsole(std::string_view fileName) {
    if (const auto path = Saves.Locate(fileName))
        TextLog = std::ofstream(*path);
}

void ConsoleLog::RTFConsole(std::string_view fileName) {
    if (const auto path = Saves.Locate(fileName))
        ColorLog.emplace(*path);
}

std::optional<std::string> ConsoleLog::TakeCommand() {
    if (Commands.empty())
        return std::nullopt;
    std::string line = std::move(Commands.front());
    Commands.pop_front();
    return line;
}

} // namespace Korvane::Runtime
