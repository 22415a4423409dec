/*
 * Holds a text against a stored one and, when they differ, keeps the new text in a file and fails
 * the test with the first differing lines. The texts are compared whole; splitting them into lines
 * serves only the message. In renewing mode the text is written over the stored one and nothing is
 * compared.
 */
#include "Support/StoredReference.h"

#include "Runtime/Files/DataFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Korvane::Testing {
namespace {

// Limits the differing lines in a message; equal lines do not count towards it.
constexpr int LinesShown = 12;

std::filesystem::path ReferenceFolder() {
    return Runtime::AssetFolder().parent_path() / "tests" / "References";
}

// A file that cannot be opened reads as empty, which ExpectReference reports as a reference that
// is not there yet.
std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

void WriteFile(const std::filesystem::path& path, std::string_view contents) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream stream{std::string(text)};
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

/// The lines that differ, by number, with the heading that each falls under.
std::string ListDifferences(std::string_view stored, std::string_view found) {
    const std::vector<std::string> was = Lines(stored);
    const std::vector<std::string> is = Lines(found);
    std::string list;
    std::string heading;
    int shown = 0;
    // Lines are paired by number, not aligned, so one inserted line can make all those after it
    // differ.
    for (std::size_t line = 0; line < std::max(was.size(), is.size()) && shown < LinesShown; ++line) {
        const std::string before = line < was.size() ? was[line] : "(nothing)";
        const std::string after = line < is.size() ? is[line] : "(nothing)";
        // Done before the comparison, so a heading that itself differs is listed under its new
        // wording.
        if (after.starts_with('#'))
            heading = after;
        if (before == after)
            continue;
        list += "line " + std::to_string(line + 1) + " under '" + heading + "'\n  stored: " + before +
                "\n  found:  " + after + '\n';
        ++shown;
    }
    return list;
}

} // namespace

void ExpectReference(std::string_view name, const std::string& text) {
    const std::filesystem::path file = std::string(name) + ".txt";
    // Being set is enough, even to an empty value, since only a null result means unset.
    if (std::getenv("KORVANE_RENEW_REFERENCES")) {
        WriteFile(ReferenceFolder() / file, text);
        return;
    }
    const std::string stored = ReadFile(ReferenceFolder() / file);
    if (stored == text)
        return;
    WriteFile(std::filesystem::path("references") / file, text);
    ADD_FAILURE() << "The screen differs from its reference " << name << (stored.empty() ? " (there is none yet)" : "")
                  << ":\n"
                  << ListDifferences(stored, text) << "tools/references " << name << " shows the whole difference.";
}

} // namespace Korvane::Testing
