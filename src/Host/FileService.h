#pragma once

#include "Host/Interface.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane {

enum class FileMode { Read, Write };

/// A saved file that is there but cannot be read, so must not be taken for a missing one. The message says why.
class UnreadableFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A saved file past the size bound. It was never so large when written, so it is taken for a damaged one.
class OversizedFile : public UnreadableFile {
public:
    using UnreadableFile::UnreadableFile;
};

/// A file that is read or written field by field. A read gives none when the file does not hold such a field.
class File : public Interface {
public:
    virtual std::optional<std::int32_t> ReadInt() = 0;
    virtual std::optional<double> ReadFloat() = 0;
    virtual std::optional<bool> ReadBoolean() = 0;
    virtual std::optional<std::string> ReadString() = 0;
    virtual std::size_t BytesLeft() const = 0;

    virtual void WriteInt(std::int32_t value) = 0;
    virtual void WriteFloat(double value) = 0;
    virtual void WriteBoolean(bool value) = 0;
    virtual void WriteString(std::string_view value) = 0;

    /// Only now does what was written replace the old file. False when it could not; the old file is then whole.
    virtual bool Close() = 0;
};

/// A tree of files that can be mounted. Names are relative, ignore case and take either slash.
class FileSystem : public Interface {
public:
    virtual bool Exists(std::string_view name) const = 0;
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    /// The names of the files in the folder and in the folders below it, relative to the folder.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
    /// A number that changes whenever the file does; none when there is no such file.
    virtual std::optional<std::int64_t> Revision(std::string_view name) const = 0;
};

struct FolderMonitor {
    std::string Folder;
    bool Recursive = true;
    std::string Pattern;
    /// Receives the changed file's name, relative to the folder.
    std::function<void(const std::string&)> Changed;
};

/// The mounted file systems, seen as one. No name can lead out of them.
class FileService : public Interface {
public:
    /// Null when there is no such file to read, or when it cannot be created. A saved file that is there but cannot
    /// be read throws `UnreadableFile`, and is then kept from any save in this run unless it is renamed.
    virtual std::unique_ptr<File> CreateFile(std::string_view name, FileMode mode) = 0;
    virtual bool Exists(std::string_view name) const = 0;
    /// Renames a saved file. Fails rather than replace another.
    virtual bool Rename(std::string_view name, std::string_view newName) = 0;
    /// One of the files that match a name with "*" in it.
    virtual std::optional<std::string> GetRandomFile(std::string_view wildcard) = 0;
    virtual void MonitorFileChanges(FolderMonitor monitor) = 0;

    virtual void AddFS(std::unique_ptr<FileSystem> fileSystem) = 0;
    virtual std::unique_ptr<FileSystem> CreateNativeFS(std::string_view path) = 0;
    virtual std::unique_ptr<FileSystem> Create3DSFS(std::string_view device, std::string_view path) = 0;
    /// A package that is missing or unreadable gives an empty file system.
    virtual std::unique_ptr<FileSystem> CreateZipFS(std::string_view path) = 0;

    // Android's storage. The package's path is relative to the external storage.
    virtual std::string GetInternalStoragePath() const = 0;
    virtual std::string GetExternalStoragePath() const = 0;
    virtual std::string GetObbPath(bool mainPackage) const = 0;
};

} // namespace Korvane
