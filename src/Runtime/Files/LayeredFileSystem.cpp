/*
 * Asks the layers in the order they were added: the first that has a name answers for it alone,
 * while a listing merges them all.
 */
#include "Runtime/Files/LayeredFileSystem.h"

#include "Host/Text.h"

#include <set>

namespace Korvane::Runtime {

void LayeredFileSystem::Add(std::unique_ptr<FileSystem> layer) {
    Layers.push_back(std::move(layer));
}

const FileSystem* LayeredFileSystem::FindLayer(std::string_view name) const {
    for (const auto& layer : Layers) {
        if (layer->Exists(name))
            return layer.get();
    }
    return nullptr;
}

bool LayeredFileSystem::Exists(std::string_view name) const {
    return FindLayer(name) != nullptr;
}

std::optional<std::string> LayeredFileSystem::Read(std::string_view name) const {
    const FileSystem* layer = FindLayer(name);
    // When the layer that has the file fails to read it, the later layers are not tried.
    return layer ? layer->Read(name) : std::nullopt;
}

std::vector<std::string> LayeredFileSystem::List(std::string_view folder) const {
    // Names that differ only in case become one entry. Insert leaves an existing entry alone, so
    // the spelling from the earliest layer stays.
    std::set<std::string, LessIgnoringCase> names;
    for (const auto& layer : Layers) {
        for (std::string& name : layer->List(folder))
            names.insert(std::move(name));
    }
    return {names.begin(), names.end()};
}

std::optional<std::int64_t> LayeredFileSystem::Revision(std::string_view name) const {
    const FileSystem* layer = FindLayer(name);
    return layer ? layer->Revision(name) : std::nullopt;
}

} // namespace Korvane::Runtime
