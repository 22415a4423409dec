#include "Runtime/Files/NativeFileSystem.h"

#include "Host/Text.h"
#include "Runtime/Files/FileName.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace Korvane::Runtime {
namespace {

namespace fs = std::filesystem;

fs::path FindIgnoringCase(const fs::path& folder, const fs::path& name) {
    std::error_code error;
    if (fs::exists(folder / name, error))
        return folder / name;
    for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator(); entry.increment(error)) {
        if (EqualIgnoringCase(entry->path().filename().native(), name.native()))
            return entry->path();
    }
    return folder / name;
}

bool WriteAndFlush(const fs::path& path, std::string_view contents) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file) == 1;
    const bool flushed = std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written && flushed;
}

} // namespace

NativeFileSystem::NativeFileSystem(fs::path root) : Root(std::move(root)) {}

std::optional<fs::path> NativeFileSystem::Locate(std::string_view name) const {
    const auto clean = CleanFileName(name);
    if (!clean)
        return std::nullopt;
    fs::path path = Root;
    for (const fs::path& step : fs::path(*clean))
        path = FindIgnoringCase(path, step);
    return path;
}

bool NativeFileSystem::Exists(std::string_view name) const {
    const auto path = Locate(name);
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

std::optional<std::string> NativeFileSystem::Read(std::string_view name) const {
    const auto path = Locate(name);
    if (!path)
        return std::nullopt;
    std::error_code error;
    const auto size = fs::file_size(*path, error);
    if (error)
        return std::nullopt;
    std::string contents(size, '\0');
    if (!std::ifstream(*path, std::ios::binary).read(contents.data(), std::ssize(contents)))
        return std::nullopt;
    return contents;
}

std::vector<std::string> NativeFileSystem::List(std::string_view folder) const {
    std::vector<std::string> names;
    const auto path = Locate(folder);
    if (!path)
        return names;
    std::error_code error;
    const auto prefixLength = (*path / "").native().size();
    for (fs::recursive_directory_iterator entry(*path, error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error))
            names.push_back(entry->path().native().substr(prefixLength));
    }
    return names;
}

std::optional<std::int64_t> NativeFileSystem::Revision(std::string_view name) const {
    const auto path = Locate(name);
    if (!path)
        return std::nullopt;
    std::error_code error;
    const auto time = fs::last_write_time(*path, error);
    if (error)
        return std::nullopt;
    return time.time_since_epoch().count();
}

bool NativeFileSystem::Write(std::string_view name, std::string_view contents) {
    const auto path = Locate(name);
    if (!path || *path == Root)
        return false;
    std::error_code error;
    fs::create_directories(path->parent_path(), error);

    const fs::path draft = path->native() + ".new";
    if (WriteAndFlush(draft, contents) && std::rename(draft.c_str(), path->c_str()) == 0)
        return true;
    fs::remove(draft, error);
    return false;
}

bool NativeFileSystem::Rename(std::string_view name, std::string_view newName) {
    const auto from = Locate(name);
    const auto to = Locate(newName);
    std::error_code error;
    return from && to && !fs::exists(*to, error) && std::rename(from->c_str(), to->c_str()) == 0;
}

bool NativeFileSystem::Remove(std::string_view name) {
    std::error_code error;
    return Exists(name) && fs::remove(*Locate(name), error);
}

} // namespace Korvane::Runtime
