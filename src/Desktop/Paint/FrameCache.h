#pragma once

#include <map>

namespace Korvane::Desktop {

/// Keeps what is costly to make for as long as frames keep asking for it.
template <typename Key, typename Value>
class FrameCache {
public:
    explicit FrameCache(int idleFrames) : IdleFrames(idleFrames) {}

    /// The reference is good at least until `EndFrame`.
    Value& Get(const Key& key, auto make) {
        auto entry = Entries.find(key);
        if (entry == Entries.end())
            entry = Entries.emplace(key, Entry{make()}).first;
        entry->second.LastUse = Frame;
        return entry->second.Held;
    }

    void EndFrame() {
        ++Frame;
        std::erase_if(Entries, [this](const auto& entry) { return Frame - entry.second.LastUse > IdleFrames; });
    }

    void Clear() { Entries.clear(); }

private:
    struct Entry {
        Value Held;
        long LastUse = 0;
    };

    int IdleFrames;
    long Frame = 0;
    std::map<Key, Entry> Entries;
};

} // namespace Korvane::Desktop
