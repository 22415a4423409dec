/*
 * Holds the texts of the language chosen last and the name of the font list.
 */
#include "Runtime/Translations.h"

#include "Runtime/Files/FileName.h"

namespace Korvane::Runtime {

void Translations::SetLanguage(std::string_view language) {
    Texts.clear();
    const std::string folder = "Misc/" + std::string(language) + '/';
    for (const std::string& name : Files.List(folder)) {
        // A file that cannot be read counts as empty, so the others still load.
        if (MatchesWildcard(name, "*.txt"))
            ReadNamedTexts(Files.Read(folder + name).value_or(""), folder + name, Texts, Console);
    }
}

std::string Translations::Translate(std::string_view key) const {
    const auto text = Texts.find(key);
    // A key without a text stands for itself.
    return text == Texts.end() ? std::string(key) : text->second;
}

void Translations::LoadFonts(std::string_view fileName) {
    FontList = fileName;
    // Goes up for the same name too.
    ++FontRevision;
}

} // namespace Korvane::Runtime
