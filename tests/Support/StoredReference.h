#pragma once

#include <string>
#include <string_view>

namespace Korvane::Testing {

/// Fails the test, showing the first lines that differ, when the text is not that of the reference of that name in
/// the source tree's tests/References. The text then goes to references/NAME.txt in the working folder, for
/// `tools/references` to compare. With the environment variable KORVANE_RENEW_REFERENCES set, the text becomes the
/// reference instead.
void ExpectReference(std::string_view name, const std::string& text);

} // namespace Korvane::Testing
