#pragma once

#include "Host/HostError.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace Korvane::Desktop {

template <auto Free>
struct Calling {
    void operator()(auto* object) const { Free(object); }
};

/// An object of a C library, with the function that frees it.
template <typename Object, auto Free>
using Owned = std::unique_ptr<Object, Calling<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Throws `HostError` with the reason that SDL gives.
[[noreturn]] inline void FailWithSdlError(const std::string& what) {
    throw HostError(what + " (" + SDL_GetError() + ")");
}

/// Keeps one of SDL's subsystems running, if it will start.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : Flag(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() { SDL_QuitSubSystem(Flag); }

    bool IsRunning() const { return Flag != 0; }

private:
    Uint32 Flag;
};

} // namespace Korvane::Desktop
