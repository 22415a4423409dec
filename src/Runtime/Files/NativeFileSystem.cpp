/*
 * Serves one folder of the disk under names that ignore case. Locate turns a name into a path for
 * each public operation. Reading opens the file first and checks the open descriptor; writing
 * fills a draft and renames it over the target. A file that cannot be read is reported inside by
 * an exception: Read turns UnreadableFile into no value, while ReadSaved notes the name in Kept,
 * and Write refuses that name until Rename has moved the file away.
 */
#include "Runtime/Files/NativeFileSystem.h"

#include "Host/Text.h"
#include "Runtime/Files/FileName.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace Korvane::Runtime {
namespace {

namespace fs = std::filesystem;

// An exact match wins without listing the folder; otherwise the first entry that matches in
// listing order is taken. With no match, or a folder that cannot be listed, the name comes back as
// given, so that a new file can be created under it.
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

/// A file descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int number) : Number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    bool IsOpen() const { return Number >= 0; }
    int Get() const { return Number; }
    bool Close() {
        // The number is given up before closing, so a second call, such as the one from the
        // destructor, closes nothing and returns true.
        const int number = std::exchange(Number, -1);
        return number < 0 || close(number) == 0;
    }

private:
    int Number;
};

[[noreturn]] void FailToRead(const std::string& reason) {
    throw UnreadableFile(reason);
}

[[noreturn]] void FailAsTooLarge() {
    throw OversizedFile("it is larger than " + std::to_string(NativeFileSystem::LargestFile >> 20) + " MB");
}

/// A signal that comes meanwhile does not make the file unreadable.
int OpenToRead(const fs::path& path) {
    while (true) {
        // Not blocking, so that a pipe in the file's place cannot hang the game.
        const int number = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (number >= 0 || errno != EINTR)
            return number;
    }
}

/// Reads to the end, or throws `UnreadableFile`.
std::string ReadAll(const Descriptor& file, std::size_t expected) {
    std::string contents;
    contents.reserve(expected);
    char buffer[1 << 16];
    while (true) {
        const ssize_t count = read(file.Get(), buffer, sizeof buffer);
        if (count == 0)
            return contents;
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            FailToRead(std::strerror(errno));
        // The file may have grown since its size was taken, so the bound is checked again before
        // each piece is added.
        if (contents.size() + static_cast<std::size_t>(count) > NativeFileSystem::LargestFile)
            FailAsTooLarge();
        contents.append(buffer, static_cast<std::size_t>(count));
    }
}

/// Whatever stood at the path goes first, so that the draft is a new file: neither a link nor another name of a file.
bool WriteAndFlush(const fs::path& path, std::string_view contents) {
    // The open below uses O_EXCL and fails if anything is still at the path. Finding nothing to
    // unlink is fine.
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        return false;
    Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file.IsOpen())
        return false;
    for (std::string_view rest = contents; !rest.empty();) {
        const ssize_t count = write(file.Get(), rest.data(), rest.size());
        if (count < 0 && errno != EINTR)
            return false;
        // A write may take just part of the data, so the loop goes on with the rest. After an
        // interrupting signal nothing is removed and the same piece is tried again.
        rest.remove_prefix(count < 0 ? 0 : static_cast<std::size_t>(count));
    }
    // Flushed before the caller renames the draft; otherwise a crash after the rename could leave
    // the final name with incomplete contents. Closing can report a write error too, so its result
    // counts.
    return fsync(file.Get()) == 0 && file.Close();
}

} // namespace

NativeFileSystem::NativeFileSystem(fs::path root) : Root(std::move(root)) {}

std::optional<fs::path> NativeFileSystem::Locate(std::string_view name) const {
    const auto clean = CleanFileName(name);
    if (!clean)
        return std::nullopt;
    fs::path path = Root;
    // Each step is matched within the folder found so far, so "data/HELMET.txt" can find
    // "Data/Helmet.txt". An empty name has no steps and gives Root itself.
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
    try {
        return ReadOrThrow(name);
    } catch (const UnreadableFile&) {
        return std::nullopt;
    }
}

std::optional<std::string> NativeFileSystem::ReadSaved(std::string_view name) {
    try {
        return ReadOrThrow(name);
    } catch (const UnreadableFile&) {
        Kept.insert(KeyOf(name));
        throw;
    }
}

std::string NativeFileSystem::KeyOf(std::string_view name) {
    // "Slot\A.sav" and "slot/a.sav" share the key "slot/a.sav", so a file noted under one spelling
    // is also refused under the other.
    return ToLower(CleanFileName(name).value_or(std::string(name)));
}

std::optional<std::string> NativeFileSystem::ReadOrThrow(std::string_view name) const {
    const auto path = Locate(name);
    if (!path)
        return std::nullopt;
    const Descriptor file(OpenToRead(*path));
    // Only absence counts as no file; a refused permission, for one, is a failure to read. These
    // checks need the errno left by open, so no other call may come between.
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;
    if (!file.IsOpen())
        FailToRead(std::strerror(errno));
    struct stat status {};
    // Asks about the open descriptor, not the path, so the checks hold for the very file that is
    // read even if the path is replaced meanwhile.
    if (fstat(file.Get(), &status) != 0)
        FailToRead(std::strerror(errno));
    // A folder can be opened for reading too, and is turned away here.
    if (!S_ISREG(status.st_mode))
        FailToRead("it is not a plain file");
    if (static_cast<std::uintmax_t>(status.st_size) > LargestFile)
        FailAsTooLarge();
    return ReadAll(file, static_cast<std::size_t>(status.st_size));
}

std::vector<std::string> NativeFileSystem::List(std::string_view folder) const {
    std::vector<std::string> names;
    const auto path = Locate(folder);
    if (!path)
        return names;
    std::error_code error;
    // Appending an empty part ends the path in one slash: "/saves" counts 7 characters, which cuts
    // "/saves/a/b" to "a/b".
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
    // Good only for comparing with an earlier value: the unit and the starting point are those of
    // the library's file clock.
    return time.time_since_epoch().count();
}

bool NativeFileSystem::Write(std::string_view name, std::string_view contents) {
    const auto path = Locate(name);
    // An empty name locates Root itself, which must not be replaced by a file.
    if (!path || *path == Root || Kept.contains(KeyOf(name)))
        return false;
    std::error_code error;
    // A failure here needs no check of its own, since the draft then cannot be created.
    fs::create_directories(path->parent_path(), error);

    // The draft lies in the target's own folder, because a rename does not work across file
    // systems.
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
    // A rename would silently replace an existing file, so a taken target is refused first.
    if (!from || !to || fs::exists(*to, error) || std::rename(from->c_str(), to->c_str()) != 0)
        return false;
    Kept.erase(KeyOf(name));
    return true;
}

bool NativeFileSystem::Remove(std::string_view name) {
    std::error_code error;
    // Exists holds only for regular files, which keeps this from removing an empty folder. It also
    // ensures that Locate has a path to give.
    return Exists(name) && fs::remove(*Locate(name), error);
}

} // namespace Korvane::Runtime
