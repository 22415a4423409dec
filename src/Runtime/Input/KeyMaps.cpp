/*
 * Builds setting names from device, action and slot, then reads how hard the bound keys are
 * pressed; nothing is cached, so a changed binding counts from the next call.
 */
#include "Runtime/Input/KeyMaps.h"

#include "Runtime/Input/KeyNames.h"

#include <algorithm>

namespace Korvane::Runtime {
namespace {

constexpr int SlotCount = 4;

} // namespace

std::vector<std::string> GetKeysOfAction(const SettingsService& settings, std::string_view device,
                                         std::string_view action) {
    std::vector<std::string> keys;
    for (int slot = 0; slot < SlotCount; ++slot) {
        std::string key = settings.GetVar(std::string(device) + '_' + std::string(action) + '_' + std::to_string(slot));
        if (!key.empty())
            keys.push_back(std::move(key));
    }
    return keys;
}

float GetPlayerAction(const SettingsService& settings, const InputService& input, std::string_view action) {
    float hardest = 0;
    // The hardest press wins, so keys at 0.3 and 0.8 give 0.8. A bound name that `FindKey` doesn't
    // know is skipped, and an action with no usable key gives 0.
    for (const std::string& name : GetKeysOfAction(settings, settings.GetVar("InputDevice0"), action))
        if (const auto key = FindKey(name))
            hardest = std::max(hardest, input.KeyPressure(*key));
    return hardest;
}

} // namespace Korvane::Runtime
