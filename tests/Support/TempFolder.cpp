/*
 * Creates a uniquely named folder under the system's temporary one, reads and writes files in it,
 * and deletes it when the object goes.
 */
#include "Support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Korvane::Testing {
namespace {

std::filesystem::path MakeFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "korvane-test-XXXXXX";
    // Replaces the six X in place, so `pattern` holds the real path afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create " + pattern);
    return pattern;
}

} // namespace

TempFolder::TempFolder() : Path(MakeFolder()) {}

TempFolder::~TempFolder() {
    // With an error code to fill, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
}

void TempFolder::Write(const std::filesystem::path& name, std::string_view contents) const {
    std::filesystem::create_directories((Path / name).parent_path());
    std::ofstream(Path / name, std::ios::binary) << contents;
}

std::string TempFolder::Read(const std::filesystem::path& name) const {
    std::ostringstream contents;
    contents << std::ifstream(Path / name, std::ios::binary).rdbuf();
    return contents.str();
}

} // namespace Korvane::Testing
