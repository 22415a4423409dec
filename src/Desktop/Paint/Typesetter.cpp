/*
 * Breaks a text into lines, splits those into runs of one colour and gives every run a position in
 * the box. Typeset repeats the breaking at smaller sizes until ChooseFontSize returns the size it
 * was given, and then calls Place. Font, size and lines must belong together throughout, because
 * each change of size changes the widths and with them the breaks.
 */
#include "Desktop/Paint/Typesetter.h"

#include "Runtime/ConsoleColors.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Korvane::Desktop {
namespace {

constexpr float LineSpacing = 1.25f;
// A floor for shrinking, not for requests: a text asked for at size 5 stays at 5.
constexpr int SmallestFontSize = 7;
/// Nobody reads further along one line, and a texture could not hold it.
constexpr std::size_t LongestLine = 400;

/// Knows the letters of ASCII and Latin-1.
std::string ToUpperCase(std::string text) {
    unsigned char previous = 0;
    for (char& letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        // In UTF-8 these letters are 0xc3 and a second byte, whose capital lies 32 lower: é is c3
        // a9 and É is c3 89. The byte b7 is the division sign, which has no capital.
        const bool isAccented = previous == 0xc3 && byte >= 0xa0 && byte <= 0xbe && byte != 0xb7;
        if (isAccented || (byte >= 'a' && byte <= 'z'))
            letter = static_cast<char>(byte - ('a' - 'A'));
        previous = byte;
    }
    return text;
}

std::vector<Runtime::ColoredText> SplitIntoRuns(std::string_view line, const TextRequest& request) {
    return request.ColorCodes ? Runtime::SplitByColor(line) : std::vector<Runtime::ColoredText>{{.Text = line}};
}

int MeasureRun(TTF_Font& font, std::string_view run) {
    int width = 0;
    TTF_SizeUTF8(&font, std::string(run).c_str(), &width, nullptr);
    return width;
}

// Adds up the runs as Place steps through them, so that alignment agrees with what is drawn.
int MeasureLine(TTF_Font& font, std::string_view line, const TextRequest& request) {
    int width = 0;
    for (const auto& run : SplitIntoRuns(line, request))
        width += MeasureRun(font, run.Text);
    return width;
}

std::vector<std::string> BreakIntoLines(TTF_Font& font, const std::string& text, const TextRequest& request) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        if (!request.Wraps) {
            lines.push_back(paragraph.substr(0, LongestLine));
            continue;
        }
        // Added before any word is read, so a blank line in the text still takes up its height.
        lines.emplace_back();
        std::istringstream words(paragraph);
        for (std::string word; words >> word;) {
            // A first word is taken even when it is wider than the box, since breaking before it
            // would not help.
            if (lines.back().empty())
                lines.back() = word;
            else if (MeasureLine(font, lines.back() + ' ' + word, request) <= request.Width)
                lines.back() += ' ' + word;
            else
                lines.push_back(word);
        }
    }
    return lines;
}

// The first line counts its font size and each further one the rounded spacing: three lines at 20
// take 20 + 2 * 25 = 70. No lines give less than zero, which ChooseFontSize has to catch.
float MeasureBlock(std::size_t lineCount, int fontSize) {
    return fontSize + (static_cast<float>(lineCount) - 1) * std::round(fontSize * LineSpacing);
}

/// The size to try next: the same one if the lines fit.
int ChooseFontSize(TTF_Font& font, int size, const std::vector<std::string>& lines, const TextRequest& request) {
    // Starts at 1 so that an empty text does not divide by zero.
    int widest = 1;
    for (const std::string& line : lines)
        widest = std::max(widest, MeasureLine(font, line, request));
    // Smaller letters also make fewer wrapped lines, so those give way more gently.
    const float down = request.Height / std::max(MeasureBlock(lines.size(), size), 1.0f);
    // A wrapped block twice as high as its box goes from 20 to 19 and is broken anew, where an
    // unwrapped one goes straight to 10.
    const float room =
        std::min(static_cast<float>(request.Width) / widest, request.Wraps ? std::max(down, 0.95f) : down);
    // The result is never above the size passed in, also when that is already below the smallest,
    // so the loop in Typeset comes to an end.
    return room >= 1 ? size : std::min(std::max(static_cast<int>(size * room), SmallestFontSize), size);
}

TypesetText Place(TTF_Font& font, int size, const std::vector<std::string>& lines, const TextRequest& request) {
    int capitalHeight = 0;
    TTF_GlyphMetrics(&font, 'H', nullptr, nullptr, nullptr, &capitalHeight, nullptr);
    const float top = (request.Height - MeasureBlock(lines.size(), size)) * request.AlignY;
    // Centres the capitals in the line: at size 20 with capitals 14 high, the baseline is 17 below
    // the top, which leaves 3 above and 3 below.
    float baseline = std::round(top + (size + capitalHeight) / 2.0f);

    TypesetText set{size};
    for (const std::string& line : lines) {
        float left = std::round((request.Width - MeasureLine(font, line, request)) * request.AlignX);
        for (const auto& [colorIndex, text] : SplitIntoRuns(line, request)) {
            // A rendered run has its baseline one ascent below its upper edge, so the corner is
            // raised by that.
            set.Runs.push_back(
                {std::string(text), {left, baseline - TTF_FontAscent(&font)}, Runtime::ConsoleColors[colorIndex]});
            left += MeasureRun(font, text);
        }
        // Must round as MeasureBlock does, or the block would drift from its alignment.
        baseline += std::round(size * LineSpacing);
    }
    return set;
}

} // namespace

TypesetText Typeset(FontBook& fonts, const TextRequest& request) {
    std::string text = request.UpperCase ? ToUpperCase(request.Text) : request.Text;
    std::ranges::replace(text, '\t', ' ');
    for (int size = request.FontSize;;) {
        TTF_Font& font = fonts.Open(*request.Face, size);
        const std::vector<std::string> lines = BreakIntoLines(font, text, request);
        // Without shrinking the first pass is final, even if the text overflows.
        const int fitting = request.Shrinks ? ChooseFontSize(font, size, lines, request) : size;
        if (fitting == size)
            return Place(font, size, lines, request);
        size = fitting;
    }
}

} // namespace Korvane::Desktop
