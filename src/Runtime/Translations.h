#pragma once

#include "Host/FileService.h"
#include "Host/TextService.h"
#include "Runtime/NamedTexts.h"

namespace Korvane::Runtime {

/// The texts of a language are the "*.txt" files of the folder "Misc\<language>".
class Translations final : public TextService {
public:
    Translations(const FileSystem& files, ConsoleService& console) : Files(files), Console(console) {}

    void SetLanguage(std::string_view language) override;
    std::string Translate(std::string_view key) const override;
    void LoadFonts(std::string_view fileName) override;

    /// The font list that the game asked for; empty before it has.
    const std::string& GetFontList() const { return FontList; }
    /// Goes up whenever the font list is to be read again.
    int GetFontRevision() const { return FontRevision; }

private:
    const FileSystem& Files;
    ConsoleService& Console;
    NamedTexts Texts;
    std::string FontList;
    int FontRevision = 0;
};

} // namespace Korvane::Runtime
