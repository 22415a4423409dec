#include "Runtime/Platform/SaveMemory.h"

namespace Korvane::Runtime {
namespace {

/// A container begins with its own size, so that one which has been cut short or overwritten is noticed.
std::string MakeHeader(std::size_t size) {
    return "Korvane container " + std::to_string(size) + '\n';
}

} // namespace

FSError SaveMemory::CheckFS(std::string_view name) {
    Container = name;
    return Forced.Check.value_or(Saves.Exists(name) ? FSError::AVAILABLE : FSError::NOT_AVAILABLE);
}

FSError SaveMemory::OpenFS(std::string_view name) {
    if (Forced.Open)
        return *Forced.Open;
    const auto contents = Saves.Read(name);
    if (!contents)
        return FSError::NO_ACCESS;
    return contents->starts_with(MakeHeader(contents->size())) ? FSError::NO_ISSUES : FSError::FILE_CORRUPT;
}

FSError SaveMemory::MemCheck(std::string_view, std::size_t size) {
    if (Forced.Measure)
        return *Forced.Measure;
    std::error_code error;
    const auto space = std::filesystem::space(Saves.GetRoot(), error);
    if (error)
        return FSError::UNKNOWN;
    return space.available < size ? FSError::INSUFFICIENT_SPACE : FSError::NO_ISSUES;
}

FSError SaveMemory::CreateFS(std::string_view name, std::size_t size) {
    if (Forced.Create)
        return *Forced.Create;
    std::string contents = MakeHeader(size);
    contents.resize(size);
    return Saves.Write(name, contents) ? FSError::NO_ISSUES : FSError::NO_ACCESS;
}

void SaveMemory::DeleteAllFiles() {
    if (!Container.empty())
        Saves.Remove(Container);
}

} // namespace Korvane::Runtime
