/*
 * Indexes a zip package once, when constructed, by cleaned entry name; lookups, reads and listings
 * then work from that index. If the package cannot be opened the index stays empty, so Read
 * returns before it touches the archive.
 */
#include "Runtime/Files/ZipFileSystem.h"

#include "Runtime/Files/FileName.h"

#include <zip.h>

namespace Korvane::Runtime {
namespace {

// Bounds the unpacked size of an entry, 268435456 bytes, before memory is set aside for it.
constexpr zip_uint64_t LargestFile = 256 << 20;

} // namespace

ZipFileSystem::ZipFileSystem(const std::filesystem::path& package)
    : Archive(zip_open(package.c_str(), ZIP_RDONLY, nullptr), zip_discard) {
    const zip_int64_t count = Archive ? zip_get_num_entries(Archive.get(), 0) : 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(Archive.get(), index, 0);
        // A name that ends in a slash is a folder entry.
        if (!name || std::string_view(name).ends_with('/'))
            continue;
        // Entries whose names are absolute or climb out are left out. Where several names come to
        // the same key, emplace keeps the first.
        if (const auto clean = CleanFileName(name))
            Entries.emplace(*clean, index);
    }
}

std::optional<std::uint64_t> ZipFileSystem::Find(std::string_view name) const {
    const auto clean = CleanFileName(name);
    const auto entry = clean ? Entries.find(*clean) : Entries.end();
    if (entry == Entries.end())
        return std::nullopt;
    return entry->second;
}

bool ZipFileSystem::Exists(std::string_view name) const {
    return Find(name).has_value();
}

std::optional<std::string> ZipFileSystem::Read(std::string_view name) const {
    const auto index = Find(name);
    zip_stat_t status;
    // The order matters: the index must exist before it is used, and status is filled in only if
    // the call succeeds.
    if (!index || zip_stat_index(Archive.get(), *index, 0, &status) != 0 || status.size > LargestFile)
        return std::nullopt;

    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(Archive.get(), *index, 0), zip_fclose);
    std::string contents(status.size, '\0');
    // A short read counts as a failure, so the caller gets the whole entry or nothing.
    if (!file || zip_fread(file.get(), contents.data(), contents.size()) != std::ssize(contents))
        return std::nullopt;
    return contents;
}

std::vector<std::string> ZipFileSystem::List(std::string_view folder) const {
    std::vector<std::string> names;
    const auto clean = CleanFileName(folder);
    if (!clean)
        return names;
    const std::string prefix = clean->empty() ? "" : *clean + '/';
    for (const auto& [name, index] : Entries) {
        // The prefix ends in a slash, so "Maps" does not take in "MapsOld/a.txt". An empty prefix
        // fits each entry.
        if (EqualIgnoringCase(name.substr(0, prefix.size()), prefix))
            names.push_back(name.substr(prefix.size()));
    }
    return names;
}

std::optional<std::int64_t> ZipFileSystem::Revision(std::string_view name) const {
    // The entry's number serves as its revision. The index is not rebuilt, so the number stays the
    // same and a watch sees no change.
    return Find(name);
}

} // namespace Korvane::Runtime
