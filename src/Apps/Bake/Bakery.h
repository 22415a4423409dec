#pragma once

#include "Runtime/Files/NativeFileSystem.h"

#include <functional>

namespace Korvane::Bake {

/// Where generated data comes from and goes to. Safe to use from several threads, on different files.
class Bakery {
public:
    Bakery(const std::filesystem::path& assets, const std::filesystem::path& output) : Assets(assets), Output(output) {}

    /// Throws `HostError` when the file cannot be written.
    void Write(std::string_view name, std::string_view contents);

    const Runtime::NativeFileSystem Assets;

private:
    Runtime::NativeFileSystem Output;
};

/// Runs the job for each index below `count`, on every core, and passes on an exception that one throws.
void RunInParallel(std::size_t count, const std::function<void(std::size_t index)>& job);

// The kinds of data, each in a file of its own.
void BakeGhosts(Bakery& bakery);
void BakeRacePictures(Bakery& bakery);
void BakeSounds(Bakery& bakery);

} // namespace Korvane::Bake
