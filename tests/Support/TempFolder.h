#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Korvane::Testing {

/// A fresh folder that is removed with its contents.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    void Write(const std::filesystem::path& name, std::string_view contents) const;
    /// The empty text when there is no such file.
    std::string Read(const std::filesystem::path& name) const;

    const std::filesystem::path Path;
};

} // namespace Korvane::Testing
