/*
 * Lays out a list entry by entry. FormatList picks the range and carries the running place,
 * StepPast turns the previous entry's size into a distance, and Place hands the result to the
 * item, at once or as a staggered tween. Entries without an item are passed over.
 */
#include "Logic/Menu/Stacking.h"

#include <algorithm>

namespace Korvane {
namespace {

// The size counts along the stacking step, and the gap comes on top: a step of {0, 1}, a size of
// 200 by 40 and a gap of {0, 5} give {0, 45}.
Point StepPast(const ListEntry& entry, const ListFormat& format) {
    const Point step = GetStackingStep(format.Direction);
    const Size size = entry.Item->GetSize();
    return {step.X * size.Width + format.Gap.X, step.Y * size.Height + format.Gap.Y};
}

void Place(LayoutItem& item, Point place, int position, const ListFormat& format, std::optional<Stagger> stagger) {
    const Placement placement{place.X, place.Y, format.ItemAnchor.value_or(Point{}),
                              format.ParentAnchor.value_or(Point{})};
    // The delay counts list positions, not placed items: with Start at 2 and 0.1 seconds apart,
    // the first waits 0.2 seconds.
    if (stagger)
        item.SetPosDataTween(placement, {.Delay = position * stagger->SecondsApart,
                                         .Curve = EASE_OUT_ELASTIC,
                                         .Amplitude = stagger->Amplitude,
                                         .Period = stagger->Period});
    else if (format.ItemAnchor || format.ParentAnchor)
        item.SetPosData(placement);
    else
        item.SetPos(place);
}

} // namespace

void FormatList(const std::vector<std::shared_ptr<ListEntry>>& entries, std::optional<int> selected,
                const ListFormat& format, std::optional<Stagger> stagger) {
    const int count = std::ssize(entries);
    const ListEntry* previous = nullptr;
    Point place;
    for (int position = std::max(format.Start, 0); position < std::min(format.End.value_or(count), count); ++position) {
        ListEntry& entry = *entries[position];
        if (!entry.Item)
            continue;
        // Two neighbours that both lack a panel do not stack; each goes to the offset.
        if (previous && previous->Panel && previous->Panel == entry.Panel) {
            const Point step = StepPast(*previous, format);
            place = {place.X + step.X, place.Y + step.Y};
        } else {
            place = format.Offset;
        }
        Place(*entry.Item, place, position, format, stagger);
        if (position == selected)
            entry.Select();
        previous = &entry;
    }
}

} // namespace Korvane
