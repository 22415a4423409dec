#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace Korvane::Runtime {

/// Console lines in their colours, as an RTF document that is complete after every line.
class RichTextLog {
public:
    explicit RichTextLog(const std::filesystem::path& path);

    void Write(std::string_view line);

private:
    void CloseDocument();

    std::ofstream Stream;
};

} // namespace Korvane::Runtime
