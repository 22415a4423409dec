#pragma once

#include "Logic/Menu/Alignment.h"
#include "Logic/Menu/ListEntry.h"

#include <optional>
#include <vector>

namespace Korvane {

/// How a list lays out its entries. Neighbours that share a panel are stacked; each panel starts again at `Offset`.
struct ListFormat {
    Alignment Direction = ALIGN_NS; ///< `Alignment{}` stacks nothing, so only the gap parts the entries.
    Point Offset;
    Point Gap; ///< Added between neighbours on both axes, whatever the direction.
    /// Without either anchor, items that are placed at once keep their own. Otherwise none is the top left.
    std::optional<Point> ItemAnchor;
    std::optional<Point> ParentAnchor;
    int Start = 0;
    std::optional<int> End; ///< The first position that is left alone.
};

/// How entries spring to their places, one after another.
struct Stagger {
    float SecondsApart;
    float Amplitude;
    float Period;
};

inline constexpr Stagger BriskStagger{.SecondsApart = 0.1f, .Amplitude = 2, .Period = 2};
inline constexpr Stagger SlowStagger{.SecondsApart = 0.2f, .Amplitude = 1.5f, .Period = 1};

/// Places the entries, at once unless a stagger is given. Positions beyond the list are skipped.
void FormatList(const std::vector<std::shared_ptr<ListEntry>>& entries, std::optional<int> selected,
                const ListFormat& format, std::optional<Stagger> stagger);

} // namespace Korvane
